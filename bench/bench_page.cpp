#include "bench/bench_page.h"

#include <map>

#include "platform/application.h"

const TBenchPage& BenchPage(int wordCount)
{
    static std::map<int, TBenchPage> pages;
    auto it = pages.find(wordCount);
    if (it != pages.end()) return it->second;
    TBenchPage page;
    page.wordCount = wordCount;
    page.lines = GeneratePage(wordCount);
    page.markup = PageMarkup(page.lines);
    page.html = PageHtml(page.lines);
    return pages.emplace(wordCount, std::move(page)).first->second;
}

TFont PageFont()
{
    TFont font;
    font.SetName("System");
    font.SetHeight(-13);
    return font;
}

std::unique_ptr<TScrivet> MakeBenchBox(const TBenchPage& page)
{
    auto box = std::make_unique<TScrivet>(nullptr);
    box->SetBounds(0, 0, BoxWidth, BoxHeight);
    box->SetFont(PageFont());
    for (const std::string& line : page.markup) box->Lines().Add(line);
    box->Show();
    Application->ProcessMessages();
    return box;
}

const TPageGeometry& PageGeometry()
{
    static const TPageGeometry geometry = [] {
        TScrivet probe(nullptr);
        TPageGeometry g;
        g.indent = probe.LeftMargin();
        g.top = probe.TopMargin();
        g.lineHeight = probe.LineHeight();
        g.wrapLimit = BoxWidth - 2 * probe.LeftMargin() - 10;
        return g;
    }();
    return geometry;
}
