#include "platform/Accessibility.h"

#include "platform/AccessibleTrackBar.h"
#include "platform/PaintBox.h"
#include "platform/TrackBar.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char HiddenProperty[] = "HiddenFromAssistiveTools";

bool IsHidden(const QObject* Object) {
    return Object && Object->property(HiddenProperty).toBool();
}

// A plain widget or panel as Qt would offer it, without the children hidden from assistive
// tools, and a window where it stands on its own.
class TAccessibleContainer : public QAccessibleWidget {
  public:
    TAccessibleContainer(QWidget* W, QAccessible::Role Role) : QAccessibleWidget(W, Role) {}

    int childCount() const override { return int(Offered().size()); }

    QAccessibleInterface* child(int Index) const override {
        const QList<QAccessibleInterface*> children = Offered();
        return Index >= 0 && Index < children.size() ? children[Index] : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* Child) const override {
        return int(Offered().indexOf(const_cast<QAccessibleInterface*>(Child)));
    }

    QAccessibleInterface* focusChild() const override {
        QAccessibleInterface* focused = QAccessibleWidget::focusChild();
        return focused && !IsHidden(focused->object()) ? focused : nullptr;
    }

  private:
    QList<QAccessibleInterface*> Offered() const {
        QList<QAccessibleInterface*> children;
        for (int i = 0, n = QAccessibleWidget::childCount(); i < n; ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child && !IsHidden(child->object()))
                children.append(child);
        }
        return children;
    }
};

// A drawing box describes itself with the text of its tooltip, made when asked for.
class TAccessiblePaintBox : public TAccessibleContainer {
  public:
    explicit TAccessiblePaintBox(TPaintBox* Box) : TAccessibleContainer(Box, QAccessible::Client) {}

    QString text(QAccessible::Text Kind) const override {
        const auto* box = static_cast<const TPaintBox*>(widget());
        if (Kind == QAccessible::Description && box->ToolTipText)
            return box->ToolTipText();
        return TAccessibleContainer::text(Kind);
    }
};

// Qt asks for the most derived class first and falls back to its own interfaces for the classes
// not handled here.
QAccessibleInterface* CreateInterface(const QString& ClassName, QObject* Object) {
    auto* widget = qobject_cast<QWidget*>(Object);
    if (!widget)
        return nullptr;
    if (ClassName == QLatin1String("TPaintBox"))
        return new TAccessiblePaintBox(static_cast<TPaintBox*>(widget));
    if (ClassName == QLatin1String("TTrackBar"))
        return new TAccessibleTrackBar(static_cast<TTrackBar*>(widget));
    // Qt would offer a QFrame as a frame, the role of a window.
    if (ClassName == QLatin1String("TPanel"))
        return new TAccessibleContainer(widget, QAccessible::Pane);
    if (ClassName == QLatin1String("QWidget"))
        return new TAccessibleContainer(widget, widget->isWindow() ? QAccessible::Window
                                                                   : QAccessible::Client);
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    QAccessible::installFactory(&CreateInterface);
}

void HideFromAssistiveTools(QWidget* W) {
    W->setProperty(HiddenProperty, true);
    // A label without a name of its own announces each new text as a new name.
    if (W->accessibleName().isEmpty())
        W->setAccessibleName(QStringLiteral("hidden"));
}
