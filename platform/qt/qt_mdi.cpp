#include "platform/qt/qt_mdi.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/forms.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_window.h"

namespace ui::qt {

namespace {

constexpr const char* kListItem = "mdiWindowListItem";

// The area of an MDI window. When the MDI window goes before its children
// (the front end drops the windows of unloaded forms in any order), the
// children's windows leave their sub-windows first: they belong to the
// front end, not to Qt's parent chain.
class MdiArea : public QMdiArea {
 public:
  using QMdiArea::QMdiArea;
  ~MdiArea() override {
    for (QMdiSubWindow* sub : subWindowList()) {
      if (QWidget* w = sub->widget()) {
        sub->setWidget(nullptr);
        w->hide();
        w->setParent(nullptr);
      }
    }
  }
};

// How much more the sub-window's frame (Qt's title bar and borders) takes
// than the form's classic frame: the form's inner area keeps its size, so
// that its bottom row is not cut by a higher title bar.
QSize ExtraFrame(QtFrontEnd& fe, const QMdiSubWindow& sub, const Form& f) {
  const QMargins m = sub.contentsMargins();
  const double tpp = fe.TwipsPerPixel();
  return QSize(m.left() + m.right() - static_cast<int>(f.ChromeWidth() / tpp + 0.5),
               m.top() + m.bottom() - static_cast<int>(f.ChromeHeight() / tpp + 0.5));
}

// Follows what the person does with a sub-window: moving or sizing it by
// hand moves or sizes the form.
class SubWindowWatch : public QObject {
 public:
  SubWindowWatch(QtFrontEnd& fe, QMdiSubWindow* sub) : QObject(sub), fe_(fe), sub_(sub) {}
  bool placing = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool geometry = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (watched == sub_ && geometry && !placing && !fe_.InAction()) {
      auto* w = dynamic_cast<FormWindow*>(sub_->widget());
      Form* f = w ? w->Model() : nullptr;
      if (f && !w->syncing()) {
        const double tpp = fe_.TwipsPerPixel();
        const QRect g = sub_->geometry();
        const QSize extra = ExtraFrame(fe_, *sub_, *f);
        const double left = g.x() * tpp, top = g.y() * tpp, width = (g.width() - extra.width()) * tpp,
                     height = (g.height() - extra.height()) * tpp;
        if (std::abs(left - f->Left()) >= tpp || std::abs(top - f->Top()) >= tpp ||
            std::abs(width - f->Width()) >= tpp || std::abs(height - f->Height()) >= tpp) {
          const std::int32_t hwnd = w->FormHwnd();
          fe_.Act([&] {
            if (Form* m = FormFromHwnd(hwnd)) m->Move(left, top, width, height);
          });
        }
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QtFrontEnd& fe_;
  QMdiSubWindow* sub_;
};

SubWindowWatch* WatchOf(QMdiSubWindow* sub) { return sub->findChild<SubWindowWatch*>(QString(), Qt::FindDirectChildrenOnly); }

}  // namespace

MDIForm* TheMDIForm() {
  for (Form* f : Forms())
    if (auto* mdi = dynamic_cast<MDIForm*>(f); mdi && mdi->IsLoaded()) return mdi;
  return nullptr;
}

QMdiArea* MdiAreaOf(const QWidget& window) {
  auto* fw = dynamic_cast<const FormWindow*>(&window);
  if (!fw || !fw->Client()) return nullptr;
  return fw->Client()->findChild<MdiArea*>(QString(), Qt::FindDirectChildrenOnly);
}

QMdiSubWindow* MdiSubWindowOf(const QWidget& window) { return qobject_cast<QMdiSubWindow*>(window.parentWidget()); }

void AdoptMdiChild(QtFrontEnd& fe, FormWindow& child, FormWindow& parent) {
  Form* f = child.Model();
  if (!f || !f->MDIChild() || &child == &parent || MdiSubWindowOf(child)) return;
  QMdiArea* area = MdiAreaOf(parent);
  if (!area) {
    area = new MdiArea(parent.Client());
    area->setObjectName("mdiArea");
    // The person activates a child: the model's activation follows.
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [&fe](QMdiSubWindow* sub) {
      auto* w = sub ? dynamic_cast<FormWindow*>(sub->widget()) : nullptr;
      if (!w || fe.InAction() || w->syncing()) return;
      const std::int32_t hwnd = w->FormHwnd();
      Form* m = FormFromHwnd(hwnd);
      if (!m || ActiveForm() == m || !m->Visible()) return;
      // A modal window keeps the activation to itself.
      for (Form* other : Forms())
        if (other->IsModal() && other->Visible()) return;
      fe.Act([hwnd] {
        if (Form* target = FormFromHwnd(hwnd)) ActivateForm(*target);
      });
    });
    LayoutMdiArea(fe, parent);
    area->show();
  }
  QMdiSubWindow* sub = area->addSubWindow(&child);
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  sub->setObjectName(child.objectName());
  sub->installEventFilter(new SubWindowWatch(fe, sub));
  // The sub-window goes with the child's window.
  QObject::connect(&child, &QObject::destroyed, sub, &QObject::deleteLater);
  // The child's window shows its caption readable already (SubWindowTitle).
  QObject::connect(&child, &QWidget::windowTitleChanged, sub,
                   [sub](const QString& title) { sub->setWindowTitle(title); });
  sub->setWindowTitle(child.windowTitle());
  sub->setWindowIcon(child.windowIcon());
}

QString SubWindowTitle(const QString& caption) {
  if (caption.contains('\n')) return caption;
  // Where the path starts: at the beginning, or after the first " /".
  const int start = caption.startsWith('/') ? 0 : caption.indexOf(" /") + 1;
  if (start < 0 || (start == 0 && !caption.startsWith('/'))) return caption;
  const int slash = caption.lastIndexOf('/');
  if (slash <= start || slash + 1 >= caption.size()) return caption;
  return caption.left(start) + caption.mid(slash + 1) + QString::fromUtf8(" \u2013 ") +
         caption.mid(start, slash - start);
}

bool PlaceMdiChild(QtFrontEnd& fe, FormWindow& child) {
  QMdiSubWindow* sub = MdiSubWindowOf(child);
  Form* f = child.Model();
  if (!sub || !f) return false;
  // The sub-window is the form's frame: its outer size is the form's, and
  // more by what Qt's frame takes more than the classic one.
  const double tpp = fe.TwipsPerPixel();
  const QSize extra = ExtraFrame(fe, *sub, *f);
  const QRect target(static_cast<int>(f->Left() / tpp + 0.5), static_cast<int>(f->Top() / tpp + 0.5),
                     std::max(1, static_cast<int>(f->Width() / tpp + 0.5) + extra.width()),
                     std::max(1, static_cast<int>(f->Height() / tpp + 0.5) + extra.height()));
  if (sub->geometry() == target) return true;
  SubWindowWatch* watch = WatchOf(sub);
  if (watch) watch->placing = true;
  sub->setGeometry(target);
  if (watch) watch->placing = false;
  return true;
}

bool ActivateMdiChild(FormWindow& child) {
  QMdiSubWindow* sub = MdiSubWindowOf(child);
  if (!sub) return false;
  if (QMdiArea* area = sub->mdiArea(); area && area->activeSubWindow() != sub && sub->isVisible())
    area->setActiveSubWindow(sub);
  return true;
}

void LayoutMdiArea(QtFrontEnd& fe, FormWindow& parent) {
  QMdiArea* area = MdiAreaOf(parent);
  auto* mdi = dynamic_cast<MDIForm*>(parent.Model());
  if (!area || !mdi) return;
  const double tpp = fe.TwipsPerPixel();
  const MDIForm::ClientArea a = mdi->MDIClientArea();
  const int top = static_cast<int>(a.top / tpp + 0.5);
  const int height = static_cast<int>(a.height / tpp + 0.5);
  area->setGeometry(0, top, parent.Client()->width(), std::max(0, height));
  area->lower();
}

void AttachWindowList(QtFrontEnd& fe, QMenu* menu) {
  QObject::connect(menu, &QMenu::aboutToShow, menu, [&fe, menu] {
    for (QAction* a : menu->actions())
      if (a->property(kListItem).toBool()) {
        menu->removeAction(a);
        a->deleteLater();
      }
    MDIForm* mdi = TheMDIForm();
    if (!mdi) return;
    const Form* active = mdi->ActiveMDIChild();
    int n = 0;
    for (Form* child : mdi->Children()) {
      if (!child->IsLoaded() || !child->Visible()) continue;
      if (n == 0 && !menu->actions().isEmpty()) menu->addSeparator()->setProperty(kListItem, true);
      ++n;
      QAction* a = menu->addAction(QString("&%1 %2").arg(n).arg(SubWindowTitle(QString::fromStdString(child->Caption()))));
      a->setProperty(kListItem, true);
      // Only the active window carries a tick; the others no empty box.
      if (child == active) {
        a->setCheckable(true);
        a->setChecked(true);
      }
      const std::int32_t hwnd = child->hWnd();
      QObject::connect(a, &QAction::triggered, menu, [&fe, hwnd] {
        fe.Act([hwnd] {
          if (Form* f = FormFromHwnd(hwnd); f && f->IsLoaded()) ActivateForm(*f);
        });
      });
    }
  });
}

}  // namespace ui::qt
