#pragma once
// What every test of the designer's dialogs needs: the designer's texts and pictures, and the
// check that a dialog on screen shows every text whole.

#include "core/dialogs/platform_hosts.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace ot::test {

inline void UseDesignerResources() {
    InstallPlatformHosts();
    SetProgramStrings(scenova::Strings());
    scenova::RegisterArtwork();
}

// Every control is at least as large as its text needs.
inline void ExpectNothingClipped(TDialogDriver& d) {
    for (QWidget* w : d.Widget()->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->sizeHint().isEmpty()) continue;
        if (w->hasHeightForWidth())
            EXPECT_GE(w->height(), w->heightForWidth(w->width()))
                << d.Title() << ": " << w->metaObject()->className() << " " << w->objectName().toStdString();
        else
            EXPECT_GE(w->width(), w->minimumSizeHint().width())
                << d.Title() << ": " << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
}

} // namespace ot::test
