#include "WindowFixture.h"
#include "WindowSystemSize.h"

#include "platform/Panel.h"
#include "platform/TrackBar.h"
#include "ui/HelpBox.h"
#include "ui/LayoutPlan.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <numbers>
#include <vector>

namespace {

class FoCubeTest : public WindowTest {
  protected:
    void PressKeypad(Qt::Key key) {
        QTest::keyClick(Window->windowHandle(), key, Qt::KeypadModifier);
    }
};

} // namespace

TEST_F(FoCubeTest, StartsWithCaptionControlsAndFirstLayout) {
    EXPECT_EQ(Window->windowTitle(),
              QStringLiteral("Schnitte durch den RGB-Farbwürfel mit HSL-Werten  (F1: Hilfe)"));
    // The first frame took the grey at the centre of the section, a little behind the cube's
    // centre; its HSL form comes back to RGB as the next grey.
    const int defaults[4][3] = {{127, 127, 127}, {0, 0, 120}, {0, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(Window->CurHSL, PackColor(0, 0, 120));
    EXPECT_EQ(Window->CurRGB, PackColor(127, 127, 127)) << "the colour the fields show";
    const TMultEdits* groups[4] = {&Window->MuRGB, &Window->MuHSL, &Window->MuSch, &Window->MuCub};
    const char* captions[4][3] = {{"Rot", "Grün", "Blau"},
                                  {"Farb", "Sätti", "Helli"},
                                  {"x-S", "y-S", "z-S"},
                                  {"Kipp", "Dreh", "Rota"}};
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ((*groups[g])[i]->Value(), defaults[g][i]);
            EXPECT_EQ((*groups[g])[i]->CaptionLabel->text(), QString::fromUtf8(captions[g][i]));
        }
    // The slider-edits' defaults never reached the scene.
    EXPECT_EQ(Window->Dreh, 0);
    EXPECT_TRUE(Window->ChGitt->isChecked());
    EXPECT_FALSE(Window->ChAnim->isChecked());
    EXPECT_FALSE(Window->PaZwe->isVisible());

    // The layout used the measured extent of "-180".
    const QFontMetrics metrics(Window->font());
    EXPECT_EQ(TMultEdit::EditWidth, metrics.horizontalAdvance(QStringLiteral("-180")));
    const TLayoutPlan plan =
        PlanLayout({TMultEdit::EditWidth, TMultEdit::EditHeight, Window->width(), Window->height(),
                    false, Window->ChAnim->height()});
    EXPECT_EQ(Window->BxBig->geometry(),
              QRect(plan.BxBig.Left, plan.BxBig.Top, plan.BxBig.Width, plan.BxBig.Height));
    EXPECT_EQ(Window->BmpWidth, Window->BxBig->width() / 2 * 2);
    EXPECT_TRUE(Window->GeometryUsable);
    EXPECT_GT(Window->FrameTime, 0) << "the first paint after the layout is timed";
}

TEST_F(FoCubeTest, F2AndPanelClickSwitchTheArrangement) {
    const QRect normalBox = Window->BxBig->geometry();
    QTest::keyClick(Window->windowHandle(), Qt::Key_F2);
    EXPECT_TRUE(Window->BigSliders);
    EXPECT_TRUE(Window->PaZwe->isVisible());
    EXPECT_EQ(Window->PaCub->parentWidget(), Window->PaZwe);
    EXPECT_EQ(Window->ChAnim->parentWidget(), Window->PaZwe);
    EXPECT_LT(Window->BxBig->width(), normalBox.width());
    QTest::keyClick(Window->windowHandle(), Qt::Key_F2);
    EXPECT_FALSE(Window->BigSliders);
    EXPECT_EQ(Window->BxBig->geometry(), normalBox);
    EXPECT_EQ(Window->PaCub->parentWidget(), Window->Panel);

    // A click on a child of the column does not switch; one on its background does.
    QTest::mouseClick(Window->PaRgb, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(Window->MuRGB[0]->CaptionLabel, Qt::LeftButton);
    EXPECT_FALSE(Window->BigSliders);
    const QPoint gap(Window->Panel->width() - 2, Window->PaRgb->height() + 1);
    ASSERT_EQ(Window->Panel->childAt(gap), nullptr);
    QTest::mouseClick(Window->Panel, Qt::LeftButton, {}, gap);
    EXPECT_TRUE(Window->BigSliders);
}

TEST_F(FoCubeTest, KeypadZoomStaysWithinItsBounds) {
    const double upper = double(Window->MaxRadius) / Window->EqualRadius;
    for (int i = 0; i < 100; ++i)
        PressKeypad(Qt::Key_Plus);
    EXPECT_EQ(Window->Zoom, upper);
    for (int i = 0; i < 100; ++i)
        PressKeypad(Qt::Key_Minus);
    EXPECT_EQ(Window->Zoom, 1);
    PressKeypad(Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(Window->Zoom, std::min(1.04, upper));
    // The keys of the main keyboard do nothing.
    const double zoom = Window->Zoom;
    QTest::keyClick(Window->windowHandle(), Qt::Key_Plus);
    QTest::keyClick(Window->windowHandle(), Qt::Key_Minus);
    EXPECT_EQ(Window->Zoom, zoom);
}

// A box too small for the formulas has no bound for the zoom: the keys leave it alone, so the
// window enlarged again does not keep a zoom that overflows the box.
TEST_F(FoCubeTest, KeypadPlusOnABoxTooSmallLeavesTheZoom) {
    SizeAsTheWindowSystemDoes(*Window, {60, 60});
    Window->WMExitSizeMove();
    ASSERT_FALSE(Window->GeometryUsable);
    const double zoom = Window->Zoom;
    for (int i = 0; i < 20; ++i)
        PressKeypad(Qt::Key_Plus);
    EXPECT_EQ(Window->Zoom, zoom);
    Window->resize(792, 573);
    Window->WMExitSizeMove();
    EXPECT_LE(Window->Zoom, Window->ZoomBound());
}

TEST_F(FoCubeTest, KeysActWhateverControlHasTheFocus) {
    QLineEdit* edit = Window->MuRGB[1]->Edit;
    edit->setFocus();
    const QString text = edit->text();
    const double zoom = Window->Zoom;
    QTest::keyClick(Window->windowHandle(), Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_LT(Window->Zoom, zoom) << "one step down, not one per widget on the way up";
    EXPECT_DOUBLE_EQ(Window->Zoom, std::max(zoom / 1.04, 1.0));
    EXPECT_NE(edit->text(), text) << "the edit got the key as well";
}

TEST_F(FoCubeTest, F1ShowsTheHelpText) {
    QString shown;
    std::vector<qreal> columns;
    const auto answer = WhenModalOpens([&](QWidget* modal) {
        if (auto* box = qobject_cast<THelpBox*>(modal)) {
            shown = box->text();
            // The descriptions of the five views start in one column, and so do those of the
            // mouse, the views and the keys below.
            const QStringList lines = shown.split(QLatin1Char('\n'));
            for (int line = 0; line < lines.size(); ++line)
                if (line >= 5 && !lines[line].startsWith(QLatin1Char('\t')) &&
                    lines[line].contains(QLatin1Char('\t')) && !lines[line].startsWith("Viel"))
                    columns.push_back(box->TabColumn(line));
        }
        modal->close();
    });
    QTest::keyClick(Window->windowHandle(), Qt::Key_F1);
    // The help text as it always was, then what the mouse does and what the views' captions
    // mean, then the keys beyond the keypad.
    ASSERT_TRUE(shown.startsWith(TFoCube::HelpText + QStringLiteral("\n\n")));
    const QString more = shown.mid(TFoCube::HelpText.size() + 2);
    for (const char* topic :
         {"Mauszeiger: \tdie Farbe unter ihm", "Mausklick: \tfixiert die Farbe",
          "Mausrad: \tbewegt den Schieberegler mit dem Fokus", "sonst den Schnitt z (z-S)",
          "„Gitter“: \tzeigt die Kanten", "U:x-y Blick in den Würfel", "O:x-y Blick auf den Würfel",
          "S Schnitt", "laufen von 0\n\t\tbis 240", "Farbton von 0 bis 359"})
        EXPECT_TRUE(more.contains(QString::fromUtf8(topic))) << topic;
    for (const char* key :
         {"Strg+C", "Strg+V", "RRGGBB, r, g, b oder r g b, rgb(), hsl()", "CSS-Farbnamen",
          "Strg+Umsch+C", "Strg und +/-", "Strg+Mausrad", "Eingabe, Leertaste", "Umsch+F10", "F3",
          "Protanopie", "Achromatopsie", "F4 nimmt eine Farbe vom Bildschirm"})
        EXPECT_TRUE(more.contains(QString::fromUtf8(key))) << key;
    EXPECT_EQ(TFoCube::HelpText.count(QLatin1Char('\n')), 20);
    EXPECT_TRUE(shown.contains(QStringLiteral("unterstützt\".\n")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Rechts unten: \tSchnitt z-z bei x-Maus.")));
    EXPECT_TRUE(TFoCube::HelpText.endsWith(QStringLiteral("Viel Spaß\t\tVorlandt")));
    ASSERT_GE(columns.size(), 15u);
    EXPECT_GT(columns[0], 0);
    for (const qreal column : columns)
        EXPECT_EQ(column, columns[0]);
}

// The help is taller than a small screen: the box stays on the work area with its button, and
// its text scrolls to the last line.
TEST_F(FoCubeTest, TheHelpBoxFitsTheWorkArea) {
    QRect box;
    int scrolled = -1, hidden = 0;
    const auto answer = WhenModalOpens([&](QWidget* modal) {
        box = modal->frameGeometry();
        if (const auto* view = modal->findChild<QTextEdit*>()) {
            scrolled = view->verticalScrollBar()->maximum();
            hidden = int(view->document()->size().height()) - view->viewport()->height();
        }
        modal->close();
    });
    QTest::keyClick(Window->windowHandle(), Qt::Key_F1);
    const QRect area = Window->screen()->availableGeometry();
    EXPECT_LE(box.height(), area.height());
    EXPECT_GE(scrolled, hidden) << "the last lines cannot be reached";
}

TEST_F(FoCubeTest, AnglesTurnTheCube) {
    Window->MuCub[0]->SetValue(90);
    EXPECT_FALSE(Window->FromBelow);
    Window->MuCub[0]->SetValue(91);
    EXPECT_TRUE(Window->FromBelow);
    Window->MuCub[0]->SetValue(90);
    EXPECT_FALSE(Window->FromBelow);
    Window->MuCub[0]->SetValue(0);

    const struct {
        int value;
        double dreh;
    } cases[] = {{-180, 0}, {0, std::numbers::pi}, {180, 2 * std::numbers::pi}};
    for (const auto& c : cases) {
        Window->MuCub[1]->SetValue(c.value == 0 ? 1 : 0);
        Window->MuCub[1]->SetValue(c.value);
        EXPECT_DOUBLE_EQ(Window->Dreh, c.dreh) << c.value;
    }
    Window->MuCub[2]->SetValue(90);
    EXPECT_DOUBLE_EQ(Window->Rota, std::numbers::pi / 2);
    EXPECT_NEAR(Window->MainCorners[1].x / Window->MainScale, -208.2066, 1e-3);
}

TEST_F(FoCubeTest, SectionSliderStoresItsPositionAndRedraws) {
    Window->CalcTransform();
    const TMatrix view = Window->ViewMatrix;
    Window->MuSch[2]->SetValue(40);
    Window->MuSch[0]->SetValue(-25);
    EXPECT_EQ(Window->Cut[0], Window->StepToPos(-25));
    EXPECT_EQ(Window->Cut[2], Window->StepToPos(40));
    EXPECT_EQ(Window->CutZ, Window->Cut[2]);
    EXPECT_EQ(Window->ViewMatrix, view);
}

// Moving "Rot" puts the three sections through the colour's point and fixes the colour; the
// redraw that follows does not replace it by the colour at the centre of the section.
TEST_F(FoCubeTest, RGBSliderMovesTheSectionsThroughTheColour) {
    Window->MuRGB[0]->SetValue(250);
    EXPECT_EQ(ColorByte(Window->CurRGB, 0), 250);
    const TPackedColor chosen = Window->CurRGB;
    EXPECT_EQ(Window->CurHSL, RGBToHSLColor(chosen));
    EXPECT_TRUE(Window->Fixed);
    const TVect p = MatVect(Window->ViewInverse,
                            MakeVect(ColorByte(chosen, 0) - 128, ColorByte(chosen, 1) - 128,
                                     ColorByte(chosen, 2) - 128));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Window->MuSch[i]->Value(), Window->PosToStep(p[i])) << i;
    EXPECT_EQ(Window->CutZ, Window->StepToPos(Window->PosToStep(p.z)));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Window->MuHSL[i]->Value(), ColorByte(Window->CurHSL, i));
    // The swatch shows it.
    const QRgb swatch = Window->BxAkt->grab().toImage().pixel(5, 5);
    EXPECT_EQ(PackColor(qRed(swatch), qGreen(swatch), qBlue(swatch)), chosen);
}

TEST_F(FoCubeTest, ColourInsideThePresentSectionsDoesNotRedraw) {
    Window->MuRGB[2]->SetValue(60);
    const TPackedColor first = Window->CurRGB;
    // A neighbouring colour whose point lies in the same three section steps.
    const auto steps = [this](TPackedColor c) {
        const TVect p =
            MatVect(Window->ViewInverse,
                    MakeVect(ColorByte(c, 0) - 128, ColorByte(c, 1) - 128, ColorByte(c, 2) - 128));
        return std::array<double, 3>{Window->PosToStep(p.x), Window->PosToStep(p.y),
                                     Window->PosToStep(p.z)};
    };
    // A neighbour in any of the three channels.
    int channel = -1, found = -1;
    for (int c = 0; c < 3 && found < 0; ++c)
        for (int v = ColorByte(first, c) - 8; v <= ColorByte(first, c) + 8 && found < 0; ++v) {
            TPackedColor next = first;
            SetColorByte(next, c, v);
            if (v != ColorByte(first, c) && v >= 0 && v <= 255 && steps(next) == steps(first))
                channel = c, found = v;
        }
    ASSERT_GE(found, 0);
    // A pixel no frame would draw: a redraw of the same state would leave the picture as it was,
    // but not this pixel.
    const QPoint planted(Window->BoxCentre.X + 3, Window->BoxCentre.Y + 5);
    Window->Bmp.setPixel(planted, qRgb(1, 2, 3));
    const QImage picture = Window->Bmp.copy();
    Window->Fixed = false;
    Window->MuRGB[channel]->SetValue(found);
    EXPECT_EQ(Window->Bmp.pixel(planted), qRgb(1, 2, 3)) << "redrawn";
    EXPECT_EQ(Window->Bmp, picture);
    EXPECT_EQ(ColorByte(Window->CurRGB, channel), found);
    EXPECT_TRUE(Window->Fixed);
}

// A colour whose HSL form converts back to another RGB colour stays the colour shown: the HSL
// fields show its conversion and do not write it back.
TEST_F(FoCubeTest, PickedColourStaysWhatTheFieldsShow) {
    Window->CurRGB = PackColor(200, 100, 50);
    Window->CurHSL = RGBToHSLColor(Window->CurRGB);
    ASSERT_EQ(HSLToRGBColor(Window->CurHSL), PackColor(201, 99, 50));
    Window->ShowColor();
    EXPECT_EQ(Window->CurRGB, PackColor(200, 100, 50));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Window->MuRGB[i]->Value(), ColorByte(Window->CurRGB, i));
        EXPECT_EQ(Window->MuHSL[i]->Value(), ColorByte(Window->CurHSL, i));
    }
}

TEST_F(FoCubeTest, ColourDialogConfirmedAndCancelled) {
    const TPackedColor before = Window->CurRGB;
    Window->Fixed = false;
    const auto answer =
        WhenModalOpens([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    QTest::mouseDClick(Window->BxAkt, Qt::LeftButton);
    EXPECT_EQ(Window->CurRGB, before);
    EXPECT_TRUE(Window->Fixed);
    EXPECT_FALSE(Window->InDialog);

    const auto answerAgain = WhenModalOpens([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(18, 52, 86));
        dialog->accept();
    });
    QTest::mouseDClick(Window->BxAkt, Qt::LeftButton);
    EXPECT_EQ(Window->CurRGB, PackColor(18, 52, 86));
    EXPECT_EQ(Window->MuRGB[0]->Value(), 18);
    EXPECT_EQ(Window->MuRGB[2]->Value(), 86);
    EXPECT_EQ(Window->CurHSL, RGBToHSLColor(Window->CurRGB));
    EXPECT_FALSE(Window->InDialog);
}

// Shrinking the window to nothing and back neither crashes nor draws outside the picture.
TEST_F(FoCubeTest, TinyWindowsDrawNothingAndRecover) {
    for (const QSize size : {QSize(1, 1), QSize(90, 30), QSize(100, 600), QSize(0, 0)}) {
        SizeAsTheWindowSystemDoes(*Window, size);
        ASSERT_EQ(Window->size(), size);
        Window->WMExitSizeMove();
        Window->Redraw();
        Settle();
    }
    Window->resize(792, 573);
    Window->WMExitSizeMove();
    Settle();
    EXPECT_TRUE(Window->GeometryUsable);
    Window->Redraw();
    EXPECT_NE(PictureColor(Window->BmpCentre.X, Window->BmpCentre.Y), 0xFFFFFFu);
}

// Maximising and restoring from the maximised state lay out once; minimising does not.
TEST_F(FoCubeTest, WindowStateChangesLayOutAsNeeded) {
    const QRect laidOut = Window->BxBig->geometry();
    const auto layoutRan = [&](int sizeType) {
        Window->BxBig->setGeometry(0, 0, 10, 10);
        Window->WMSize(sizeType);
        Settle();
        const bool ran = Window->BxBig->geometry() == laidOut;
        Window->BxBig->setGeometry(laidOut);
        return ran;
    };
    EXPECT_FALSE(layoutRan(0)) << "a plain size change waits for the end of the drag";
    EXPECT_FALSE(layoutRan(1));
    EXPECT_FALSE(layoutRan(0)) << "restored from minimised";
    EXPECT_TRUE(layoutRan(2)) << "maximised";
    EXPECT_TRUE(layoutRan(0)) << "restored from maximised";
    EXPECT_TRUE(layoutRan(2));
    EXPECT_FALSE(layoutRan(1));
    EXPECT_TRUE(layoutRan(2)) << "from minimised straight to maximised";
}

// The window may be closed while a loop of its own runs: the animation's, the help box's or the
// colour dialog's, or a box opened during the animation. The loops end as their boxes close, no
// guard stays set, and shown again the window works as before.
TEST_F(FoCubeTest, ClosingTheWindowInsideALoopOfItsOwn) {
    const auto closeThenAnswer = [this](QWidget* modal) {
        Window->close();
        if (auto* dialog = qobject_cast<QColorDialog*>(modal)) {
            dialog->setCurrentColor(QColor(10, 200, 30));
            dialog->accept();
        } else {
            modal->close();
        }
    };
    const auto helpBox = [&] {
        const auto answer = WhenModalOpens(closeThenAnswer);
        QTest::keyClick(Window->windowHandle(), Qt::Key_F1);
    };
    const auto colourDialog = [&] {
        const auto answer = WhenModalOpens(closeThenAnswer);
        QTest::mouseDClick(Window->BxAkt, Qt::LeftButton);
    };
    // The loop starts from the event loop; the action comes from inside it.
    const auto inAnimation = [this](std::function<void()> inside) {
        OnAnimationTurn(2, inside);
        Window->ChAnim->setChecked(true);
        while (Window->ChAnim->isChecked())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    const struct {
        const char* name;
        std::function<void()> run;
        bool chosen;
    } cases[] = {
        {"animation", [&] { inAnimation([this] { Window->close(); }); }, false},
        {"help box", helpBox, false},
        {"colour dialog", colourDialog, true},
        {"help box in the animation", [&] { inAnimation(helpBox); }, false},
        {"colour dialog in the animation", [&] { inAnimation(colourDialog); }, true},
    };
    for (const auto& c : cases) {
        Window->MuRGB[0]->SetValue(128);
        c.run();
        EXPECT_FALSE(Window->isVisible()) << c.name;
        EXPECT_FALSE(Window->ChAnim->isChecked()) << c.name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.name;
        EXPECT_FALSE(Window->Animating || Window->InDialog) << c.name;
        EXPECT_EQ(Window->CurRGB == PackColor(10, 200, 30), c.chosen) << c.name;

        Window->show();
        Settle();
        const double zoom = Window->Zoom;
        PressKeypad(Qt::Key_Minus);
        EXPECT_DOUBLE_EQ(Window->Zoom, std::max(zoom / 1.04, 1.0)) << c.name;
        EXPECT_NE(PictureColor(Window->BmpCentre.X, Window->BmpCentre.Y), 0xFFFFFFu) << c.name;
    }
}

namespace {

// The pixels of a text in a field: the smallest box around all that differs from the background.
QImage Ink(const QImage& Field) {
    const QRgb background = Field.pixel(Field.width() - 1, Field.height() - 1);
    QRect box;
    for (int y = 0; y < Field.height(); ++y)
        for (int x = 0; x < Field.width(); ++x)
            if (Field.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return Field.copy(box);
}

// Input as the desktop delivers it: to the window, at a point of one of its controls.
class WindowInputTest : public FoCubeTest {
  protected:
    QPoint At(const QWidget* W, QPoint Local) const { return W->mapTo(Window.get(), Local); }
    void Click(const QWidget* W, QPoint Local) {
        QTest::mouseClick(Window->windowHandle(), Qt::LeftButton, {}, At(W, Local));
    }
    void DoubleClick(const QWidget* W, QPoint Local) {
        QTest::mouseDClick(Window->windowHandle(), Qt::LeftButton, {}, At(W, Local));
    }
    // A point of the column's background, between the RGB and HSL panels.
    QPoint Background() const {
        const QPoint gap(Window->Panel->width() - 2, Window->PaRgb->geometry().bottom() + 2);
        EXPECT_EQ(Window->Panel->childAt(gap), nullptr);
        return gap;
    }
};

} // namespace

TEST_F(FoCubeTest, StartsWithItsClientSizeCentredOnTheWorkArea) {
    EXPECT_EQ(Window->size(), QSize(792, 573));
    const QRect area = Window->screen()->availableGeometry();
    const QPoint offCentre = Window->frameGeometry().center() - area.center();
    EXPECT_LE(offCentre.manhattanLength(), 1) << offCentre.x() << ", " << offCentre.y();
}

TEST_F(FoCubeTest, DialogsSpeakGerman) {
    QString cancel;
    const auto answer = WhenModalOpens([&](QWidget* modal) {
        for (const QPushButton* button : modal->findChildren<QPushButton*>())
            if (button->isVisible())
                cancel += button->text() + QLatin1Char('|');
        static_cast<QDialog*>(modal)->reject();
    });
    Window->BxAktDblClick();
    EXPECT_TRUE(cancel.contains(QStringLiteral("Abbrechen"))) << cancel.toStdString();
}

TEST_F(WindowInputTest, OnlyTheColumnsBackgroundSwitchesTheArrangement) {
    QWidget* const children[] = {Window->BxAkt,
                                 Window->PaRgb,
                                 Window->PaSch,
                                 Window->MuRGB[0]->CaptionLabel,
                                 Window->MuHSL[1]->Slider,
                                 Window->MuCub[2]->Edit,
                                 Window->ChGitt};
    for (QWidget* child : children) {
        Click(child, QPoint(2, 2));
        EXPECT_FALSE(Window->BigSliders) << child->metaObject()->className();
    }
    EXPECT_FALSE(Window->ChGitt->isChecked()) << "the box took its click";

    // One click or one double-click on the background switches once.
    Click(Window->Panel, Background());
    EXPECT_TRUE(Window->BigSliders);
    QTest::keyClick(Window->windowHandle(), Qt::Key_F2);
    DoubleClick(Window->Panel, Background());
    EXPECT_TRUE(Window->BigSliders);
}

TEST_F(WindowInputTest, DoubleClickOnTheSwatchOpensTheColourDialog) {
    bool opened = false;
    const auto answer = WhenModalOpens([&](QWidget* modal) {
        opened = qobject_cast<QColorDialog*>(modal) != nullptr;
        static_cast<QDialog*>(modal)->reject();
    });
    DoubleClick(Window->BxAkt, Window->BxAkt->rect().center());
    EXPECT_TRUE(opened);
    EXPECT_FALSE(Window->BigSliders);
}

// At the start the swatch and the fields show grey 127: the colour dialog opens with it, OK keeps
// it, and typing into "Rot" leaves "Grün" and "Blau" as they were.
TEST_F(WindowInputTest, TheColourShownIsTheColourActedOn) {
    const TPackedColor grey = PackColor(127, 127, 127);
    ASSERT_EQ(Window->MuRGB[0]->Value(), 127);
    QColor opened;
    const auto answer = WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        opened = dialog->currentColor();
        dialog->accept();
    });
    DoubleClick(Window->BxAkt, Window->BxAkt->rect().center());
    EXPECT_EQ(opened, QColor(127, 127, 127));
    EXPECT_EQ(Window->CurRGB, grey);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Window->MuRGB[i]->Value(), 127) << i;

    Click(Window->MuRGB[0]->Edit, Window->MuRGB[0]->Edit->rect().center());
    QTest::keyClick(Window->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    for (const char c : {'2', '0', '0'})
        QTest::keyClick(Window->windowHandle(), c);
    EXPECT_EQ(Window->CurRGB, PackColor(200, 127, 127));
    EXPECT_EQ(Window->MuRGB[1]->Value(), 127);
    EXPECT_EQ(Window->MuRGB[2]->Value(), 127);
}

// Once the editing ends (Enter, Tab, Escape, a click elsewhere) the field shows the value in use,
// whatever was typed.
TEST_F(WindowInputTest, ANumberFieldShowsTheValueOnceEditingEnds) {
    TMultEdit& kipp = *Window->MuCub[0]; // 0 to 180
    const char* texts[] = {"abc", "12a", "1e3", "4 2", "--5", "-10", "00", "25599999999999999999"};
    const std::function<void()> endings[] = {
        [this] { QTest::keyClick(Window->windowHandle(), Qt::Key_Return); },
        [this] { QTest::keyClick(Window->windowHandle(), Qt::Key_Tab); },
        [this] { QTest::keyClick(Window->windowHandle(), Qt::Key_Escape); },
        [this] { Click(Window->BxBig, QPoint(5, Window->BxBig->height() / 2)); },
    };
    int n = 0;
    for (const char* text : texts)
        for (const auto& end : endings) {
            Click(kipp.Edit, kipp.Edit->rect().center());
            QTest::keyClick(Window->windowHandle(), Qt::Key_A, Qt::ControlModifier);
            for (const char* c = text; *c; ++c)
                QTest::keyClick(Window->windowHandle(), *c);
            end();
            EXPECT_EQ(kipp.Edit->text(), QString::number(kipp.Value()))
                << text << ", ending " << n % 4;
            ++n;
        }
}

TEST_F(WindowInputTest, TheFocusedControlKeepsTheFocusAcrossArrangements) {
    QWidget* const kipp = Window->MuCub[0]->Slider;
    kipp->setFocus();
    QTest::keyClick(Window->windowHandle(), Qt::Key_F2);
    ASSERT_TRUE(Window->BigSliders);
    EXPECT_EQ(QApplication::focusWidget(), kipp);
    Click(Window->Panel, Background());
    ASSERT_FALSE(Window->BigSliders);
    EXPECT_EQ(QApplication::focusWidget(), kipp);
}

// Each number field is exactly as wide as "-180", and shows every number whole, focused or not.
TEST_F(FoCubeTest, NumberFieldsShowTheWholeNumber) {
    const struct {
        TMultEdit* edit;
        int value;
    } cases[] = {{Window->MuSch[0].get(), -180},
                 {Window->MuSch[1].get(), -100},
                 {Window->MuCub[1].get(), -1},
                 {Window->MuCub[2].get(), 0},
                 {Window->MuRGB[0].get(), 255}};
    QLineEdit wide(Window->PaRgb);
    wide.setFrame(false);
    wide.resize(4 * TMultEdit::EditWidth, TMultEdit::EditHeight);
    for (const auto& c : cases) {
        c.edit->SetValue(c.value);
        const QString text = QString::number(c.value);
        ASSERT_EQ(c.edit->Edit->text(), text);
        wide.setText(text);
        const QImage unfocused = c.edit->Edit->grab().toImage();
        EXPECT_EQ(Ink(unfocused), Ink(wide.grab().toImage())) << c.value;
        // Focused, the number stays where it was; only the cursor's column may differ. The
        // field then has a light background, which shades the digits' edges a little, inside
        // a frame.
        c.edit->Edit->setFocus();
        const QImage focused = c.edit->Edit->grab().toImage();
        const auto moved = [](QRgb A, QRgb B) { return std::abs(qGray(A) - qGray(B)) > 24; };
        int changedColumns = 0;
        for (int x = 1; x + 1 < focused.width(); ++x)
            for (int y = 1; y + 1 < focused.height(); ++y)
                if (moved(focused.pixel(x, y), unfocused.pixel(x, y))) {
                    ++changedColumns;
                    break;
                }
        EXPECT_LE(changedColumns, 1) << c.value << " focused";
    }
}

// A box of odd size is a column wider than the picture, which the box shows white.
TEST_F(FoCubeTest, TheStripBesideThePictureIsWhite) {
    for (int width = 792; Window->BxBig->width() % 2 == 0; ++width) {
        Window->resize(width, 573);
        Window->WMExitSizeMove();
    }
    Window->DrawAll();
    Settle();
    ASSERT_EQ(Window->BxBig->DeviceSize().width(), Window->BmpWidth + 1);
    const int strip = Window->BmpWidth;
    const QImage shown = Window->BxBig->grab().toImage();
    for (int y = 0; y < shown.height(); ++y)
        ASSERT_EQ(shown.pixel(strip, y), qRgb(255, 255, 255)) << "row " << y;
}

namespace {

// The number fields as the screen shows them equal the fields as they are: nothing waits to be
// painted.
void ExpectFieldsOnScreen(TFoCube& Window, const char* When) {
    const QImage screen = Window.screen()->grabWindow(Window.winId()).toImage();
    for (const TMultEdits* group : {&Window.MuRGB, &Window.MuHSL, &Window.MuCub, &Window.MuSch})
        for (const auto& edit : *group) {
            const QRect visible = edit->Edit->visibleRegion().boundingRect();
            if (visible.isEmpty())
                continue;
            const QRect onScreen(edit->Edit->mapTo(&Window, visible.topLeft()), visible.size());
            const QImage drawn = edit->Edit->grab(visible).toImage();
            EXPECT_EQ(screen.copy(onScreen).convertToFormat(drawn.format()), drawn)
                << When << ": " << edit->CaptionLabel->text().toStdString() << " shows "
                << edit->Edit->text().toStdString();
        }
}

} // namespace

// The numbers are painted with the pending events: after each mouse move and after each turn of
// the animation, the screen shows every field's present value.
TEST_F(WindowInputTest, NumbersAreOnTheScreenAfterEachMoveAndTurn) {
    const QPoint centre(Window->BoxCentre.X, Window->BoxCentre.Y);
    for (const QPoint offset : {QPoint(30, 10), QPoint(-60, 25), QPoint(15, -70)}) {
        QTest::mouseMove(Window->windowHandle(), At(Window->BxBig, centre + offset));
        QCoreApplication::processEvents();
        ExpectFieldsOnScreen(*Window, "after a move");
    }
    int turns = 0;
    Window->AnimClock = [&] {
        if (++turns > 2)
            ExpectFieldsOnScreen(*Window, "after a turn");
        if (turns == 6)
            Window->ChAnim->setChecked(false);
        return turns * 0.5; // long turns, so that every number moves
    };
    Window->ChAnim->setChecked(true);
    while (Window->ChAnim->isChecked())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_GE(turns, 6) << "the fields were looked at after four turns";
}

// A window made narrow or low, even to a box too small to draw in, and then its first size again
// draws the views as before.
TEST_F(FoCubeTest, ANarrowWindowAndBackDrawsAsBefore) {
    const auto resizeAndSettle = [this](int w, int h) {
        SizeAsTheWindowSystemDoes(*Window, {w, h});
        QTest::qWait(300); // the end of the user's resize
        Settle();
    };
    const int mainRadius = Window->MainRadius, smallRadius = Window->SmallRadius;
    const QSize sizes[] = {{95, 573}, {60, 300}, {20, 20}, {1, 1}, {792, 40}, {96, 573}};
    for (const QSize size : sizes) {
        resizeAndSettle(size.width(), size.height());
        ASSERT_EQ(Window->size(), size) << "the layout that follows keeps the size";
        resizeAndSettle(792, 573);
        EXPECT_EQ(Window->MainRadius, mainRadius) << size.width() << "x" << size.height();
        EXPECT_EQ(Window->SmallRadius, smallRadius) << size.width() << "x" << size.height();
    }
}
