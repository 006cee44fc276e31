// The colour dialog behind a double-click on the swatch: German, Cancel keeps the colour, OK
// applies the chosen one to the swatch and the RGB numbers.
#include "DesktopFixture.h"
#include "ScreenText.h"

#include <QLibraryInfo>
#include <QTranslator>

class DesktopColourDialog : public DesktopTest {
  protected:
    // Double-clicks the swatch and returns the dialog's window once it is in front.
    QString OpenDialog(const TWindowMap& Map) {
        // WaitUntil calls the lambda repeatedly, so the variable holds the last window asked
        // about. An empty id means that no window is active at that moment, as can happen while
        // the focus passes over; it counts as not open yet.
        DoubleClick(Map.Swatch().center());
        QString dialog;
        const bool opened = WaitUntil([&] {
            dialog = ActiveWindow();
            return !dialog.isEmpty() && dialog != Window;
        });
        EXPECT_TRUE(opened) << "no dialog came to the front";
        return opened ? dialog : QString();
    }

    // Where the word Text stands in the lowest quarter of the dialog, with the buttons and the
    // HTML field.
    std::optional<QRect> Word(const QString& Dialog, const QString& Text) {
        const QRect rect = WindowRect(Dialog);
        // Only the top edge moves: in a dialog 400 pixels high it goes down by 300, which leaves
        // the lowest 100 rows to read.
        const QList<TScreenWord> words =
            ReadWords(SettledShot(), rect.adjusted(0, rect.height() * 3 / 4, 0, 0));
        for (const TScreenWord& word : words)
            if (word.Text == Text)
                return word.Where;
        // The failure lists the words that were read, which tells a misread label from a dialog
        // that shows something else.
        QStringList read;
        for (const TScreenWord& word : words)
            read.append(word.Text);
        ADD_FAILURE() << "no \"" << Text.toStdString()
                      << "\" in the dialog: " << read.join(' ').toStdString();
        return std::nullopt;
    }

    bool BackToTheWindow() {
        return WaitUntil([this] { return ActiveWindow() == Window; });
    }
};

TEST_F(DesktopColourDialog, CancelKeepsTheColourAndOkAppliesTheTypedOne) {
    if (const QString missing = MissingOcr(); !missing.isEmpty())
        GTEST_SKIP() << "not installed: " << missing.toStdString();
    // This translator is not installed in the application; it only looks up the title that the
    // program's dialog should bear. A missing entry gives an empty string, hence the check below.
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("qtbase_de"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        << "Qt's German translation is not installed (Debian package qt6-translations-l10n)";
    const QString title = german.translate("QColorDialog", "Select Color");
    ASSERT_FALSE(title.isEmpty());

    const TWindowMap map = Map();
    // The colour before the first dialog is the reference for Cancel.
    const QRgb before = SettledShot().pixel(map.Swatch().center());
    QString dialog = OpenDialog(map);
    ASSERT_FALSE(dialog.isEmpty());
    EXPECT_EQ(WindowName(dialog), title);
    const std::optional<QRect> cancel = Word(dialog, QStringLiteral("Abbrechen"));
    ASSERT_TRUE(cancel);
    Click(cancel->center());
    ASSERT_TRUE(BackToTheWindow()) << "Abbrechen did not close the dialog";
    QImage screen = SettledShot();
    EXPECT_EQ(screen.pixel(map.Swatch().center()), before);

    dialog = OpenDialog(map);
    ASSERT_FALSE(dialog.isEmpty());
    const std::optional<QRect> html = Word(dialog, QStringLiteral("HTML:"));
    ASSERT_TRUE(html);
    // The field stands right of its label.
    Click(QPoint(html->right() + 40, html->center().y()));
    // Selecting the old text first makes the typed value replace it instead of adding to it.
    Key(QStringLiteral("ctrl+a"));
    Type(QStringLiteral("#123456"));
    Key(QStringLiteral("Return"));
    ASSERT_TRUE(BackToTheWindow()) << "Return did not confirm the dialog";

    EXPECT_TRUE(WaitFor(
        [&](const QImage& s) { return s.pixel(map.Swatch().center()) == qRgb(0x12, 0x34, 0x56); },
        screen))
        << "the swatch shows " << std::hex << screen.pixel(map.Swatch().center());
    // In decimal the fields should read 18, 52 and 86. They are read from the screenshot that
    // already showed the new swatch colour, and an unreadable field fails the comparison too.
    const struct {
        TSliderEditId Id;
        int Value;
    } rgb[] = {
        {TSliderEditId::Rot, 0x12}, {TSliderEditId::Gruen, 0x34}, {TSliderEditId::Blau, 0x56}};
    for (const auto& channel : rgb)
        EXPECT_EQ(Number(screen, map, channel.Id), channel.Value) << Kind(channel.Id).Caption;
}
