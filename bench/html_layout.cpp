/*
 * Times one QTextDocument from its construction to its finished layout, with margin, font and
 * width set before the HTML goes in.
 */
#include "bench/html_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <memory>

#include "bench/bench_page.h"
#include "bench/content_layouts.h"

using namespace scrivet;

void TimeHtmlLayout(benchmark::State& state, const QString& html)
{
    const QFont font = PageQFont(false);
    std::unique_ptr<QTextDocument> document;
    for (auto _ : state) {
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
        document = std::make_unique<QTextDocument>();
        document->setDocumentMargin(0);
        document->setDefaultFont(font);
        document->setTextWidth(PageGeometry().wrapLimit - PageGeometry().indent);
        document->setHtml(html);
        // Asking for the size makes Qt finish the layout, so the timed part can't end with some of
        // it pending.
        benchmark::DoNotOptimize(document->documentLayout()->documentSize());
    }
}
