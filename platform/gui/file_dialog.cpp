/*
 * Runs a modal file dialog for opening or saving and gives back the chosen path. RunFileDialog
 * sets the dialog up from the options, waits in exec and turns the first selected file into a
 * path. While it waits, a confirmation goes through accept, which resolves the typed name against
 * the folder shown and tests it with Valid. A rejected name calls the InvalidName callback and
 * leaves the dialog open; without a callback Qt's own handling goes ahead.
 */
#include "platform/gui/file_dialog.h"

#include "platform/gui/gui_internal.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

namespace ot {
namespace {

// Qt's own dialog (the same on every desktop, so the name check below always applies).
class TCheckedQtFileDialog : public QFileDialog {
public:
    TCheckedQtFileDialog(QWidget* parent, const TFileDialogOptions& o) : QFileDialog(parent), Options(o) {
        setOption(QFileDialog::DontUseNativeDialog, true);
        setOption(QFileDialog::DontConfirmOverwrite, true);
        setOption(QFileDialog::HideNameFilterDetails, true);
    }

    void accept() override {
        // Found by the object name inside Qt's widget dialog; if the lookup fails, typed stays
        // empty and the name check is skipped.
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QString typed = edit ? edit->text().trimmed() : QString();
        // A pattern or a folder: the dialog itself filters or changes into it.
        if (typed.contains('*') || typed.contains('?') || typed.isEmpty()) return QFileDialog::accept();
        // A relative name is taken from the folder shown, an absolute one stays as it is.
        QFileInfo info(QDir(directory()).absoluteFilePath(QDir::fromNativeSeparators(typed)));
        if (info.isDir()) return QFileDialog::accept();
        if (!Valid(info)) {
            if (Options.InvalidName) {
                Options.InvalidName();
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    bool Valid(const QFileInfo& info) const {
        if (Options.Mode == TFileDialogMode::Open) {
            if (info.isFile()) return true;
            // With "bmp" as default, "bild" passes when bild.bmp exists; "bild.txt" has a suffix
            // and gets no second try.
            if (!Options.DefaultExtension.empty() && info.suffix().isEmpty())
                return QFileInfo(info.filePath() + '.' + ToQt(Options.DefaultExtension)).isFile();
            return false;
        }
        // An existing file passes too, and no overwrite question follows because
        // DontConfirmOverwrite is set.
        return !info.fileName().isEmpty() && info.dir().exists() && !info.isDir();
    }

    // A reference, so the options must outlive the dialog; RunFileDialog's caller holds them until
    // exec returns.
    const TFileDialogOptions& Options;
};

// "*.bmp" as a pattern that matches any letter case ("*.[bB][mM][pP]"): Qt's filters on this
// platform compare names exactly.
QString AnyCase(const QString& pattern) {
    QString out;
    for (QChar c : pattern) {
        // Digits, dots and wildcards have no case and are copied unchanged.
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QStringLiteral("[%1%2]").arg(c.toLower()).arg(c.toUpper());
        else
            out += c;
    }
    return out;
}

} // namespace

std::optional<std::filesystem::path> RunFileDialog(TWindow* owner, const TFileDialogOptions& options) {
    QWidget* parent = owner && OuterWidget(*owner) ? OuterWidget(*owner)->window() : nullptr;
    TCheckedQtFileDialog dialog(parent, options);
    dialog.setWindowTitle(ToQt(options.Title));
    // The labels of the programs' own file dialogs; the list labels have no counterpart here.
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Datei&name"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral(" Pfad:"));
    // Wide enough that the columns of the file list show their names and dates in full.
    constexpr int DialogWidth = 820, DialogHeight = 500;
    dialog.resize(DialogWidth, DialogHeight);
    if (auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = tree->header();
        // Otherwise the last column would stretch as well and compete with the name column for the
        // spare width.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    dialog.setAcceptMode(options.Mode == TFileDialogMode::Open ? QFileDialog::AcceptOpen
                                                               : QFileDialog::AcceptSave);
    dialog.setFileMode(options.Mode == TFileDialogMode::Open ? QFileDialog::ExistingFile
                                                             : QFileDialog::AnyFile);
    if (!options.DefaultExtension.empty()) dialog.setDefaultSuffix(ToQt(options.DefaultExtension));
    dialog.setDirectory(options.Directory.empty() ? QDir::currentPath() : ToQt(options.Directory.string()));
    QStringList patterns;
    // "*.bmp; *.dib" gives "*.[bB][mM][pP]" and "*.[dD][iI][bB]", joined by a blank below as Qt
    // expects.
    for (const auto& p : ToQt(options.Pattern).split(';', Qt::SkipEmptyParts))
        patterns << AnyCase(p.trimmed());
    QString shown = ToQt(options.Pattern);
    // Qt filters by the part in parentheses; HideNameFilterDetails keeps it out of sight, so the
    // user sees the plain pattern.
    dialog.setNameFilter(QStringLiteral("%1 (%2)").arg(shown, patterns.join(' ')));
    if (!options.PresetName.empty()) dialog.selectFile(ToQt(options.PresetName));
    EndIfUnattended(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    auto files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return std::filesystem::path(files.front().toStdString());
}

} // namespace ot
