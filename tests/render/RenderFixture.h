#pragma once

#include "GuiTestApp.h"
#include "core/DefaultData.h"
#include "fretboard/FretboardDoc.h"
#include "render/FretboardRenderer.h"
#include "render/PaintSurface.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <memory>

// The built-in data started in a fresh folder, the document on its first
// entries as the window shows it, and a renderer whose messages are kept.
struct RenderFixture : ::testing::Test {
    DefaultData data;
    FretboardDoc doc{data.app};
    ScriptedPrompt prompt;
    std::unique_ptr<FretboardRenderer> renderer;
    int busyCalls = 0;

    void SetUp() override
    {
        ensureGuiApp();
        doc.replaceData();
        doc.setViewReady();
        doc.respellScale();
        makeRenderer();
    }

    void makeRenderer()
    {
        renderer = std::make_unique<FretboardRenderer>(doc, prompt, QGuiApplication::font());
        renderer->setBusyHandler([this](bool on) { busyCalls += on ? 1 : 0; });
    }

    DisplayRecord& display() { return data.app.display.values; }
    QColor colour(int entry) const { return toQColor(data.app.colours.colour(entry)); }
    const std::string& imagesFolder() const { return data.app.folders.imagesFolder; }
};
