#pragma once
// What a window shows, written as a PNG artefact and read back for its pixels.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>

#include <scrivet/platform/core/application.h>
#include <scrivet/platform/core/wincontrol.h>

inline QImage Snapshot(scrivet::TWinControl& window, const std::filesystem::path& path)
{
    scrivet::Application->ProcessMessages();
    EXPECT_TRUE(window.SaveScreenshot(path.string())) << path;
    return QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_RGB32);
}

// The width of a window's frame, for a window without scroll bars: where its
// client area begins in its screenshot.
inline int FrameWidth(scrivet::TWinControl& window) { return (window.Width() - window.ClientWidth()) / 2; }

inline int Lightness(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)).lightness(); }
