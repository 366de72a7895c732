#include "platform/qt/qt_widgets.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPaintEvent>
#include <QPalette>
#include <QScrollBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTime>
#include <QTimerEvent>
#include <QToolTip>
#include <QHelpEvent>
#include <QWheelEvent>
#include <algorithm>
#include <dlfcn.h>
#include <set>

#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/grid.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_window.h"
#include "platform/render.h"
#include "platform/render_fonts.h"
#include "platform/surface.h"

namespace ui::qt {

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics fm(font());
  const int line = fm.height() / 2;
  if (!isFlat()) {
    const QRect r = rect().adjusted(0, line, -2, -2);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(r);
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(r.translated(1, 1));
  }
  const QString text = title();
  if (text.isEmpty()) return;
  // The title as it shows: each "&" that marks the access key goes, and of
  // "&&" one stays. Taken out by hand: a pattern would be compiled anew at
  // each paint of each frame.
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text[i] != u'&' || (i + 1 < text.size() && text[i + 1] == u'&')) plain += text[i];
  const QRect t(7, 0, fm.horizontalAdvance(plain) + 4, fm.height());
  p.fillRect(t, palette().color(backgroundRole()));
  style()->drawItemText(&p, t, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text,
                        QPalette::WindowText);
}

void PictureButton::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void PictureButton::SetFace(const QColor& face) {
  if (face == face_) return;
  face_ = face;
  update();
}

void PictureButton::DrawFace(QPainter& p) const {
  const QRect r = rect().adjusted(0, 0, -1, -1);
  p.fillRect(rect(), face_);
  const QColor white(255, 255, 255), shadow(128, 128, 128), dark(0, 0, 0);
  if (isDown() || isChecked()) {
    p.setPen(dark);
    p.drawRect(r);
    p.setPen(shadow);
    p.drawRect(r.adjusted(1, 1, -1, -1));
  } else {
    // Outer edge lit above and left, black below and right; the inner
    // shadow below and right gives the second step of the raised look.
    p.setPen(white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(shadow);
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
  }
  if (hasFocus()) {
    QPen pen(dark, 1, Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(3, 3, -3, -3));
  }
}

namespace {
// The focus on a button as the classic toolkit marks it: a dotted frame
// inside its face, plainly visible beside the style's faint one.
void DrawButtonFocus(QPushButton& b) {
  if (!b.hasFocus()) return;
  QPainter p(&b);
  QPen pen(b.palette().color(QPalette::Active, QPalette::ButtonText));
  pen.setStyle(Qt::DotLine);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRect(b.rect().adjusted(4, 4, -5, -5));
}
}  // namespace

bool TextArea::event(QEvent* event) {
  const bool done = QPlainTextEdit::event(event);
  if (event->type() == QEvent::Paint && hasFocus()) {
    // Over the frame the style drew (the text area covers what lies
    // inside it): its lines in the highlight colour.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Active, QPalette::Highlight));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < std::max(1, frameWidth()); ++i) p.drawRect(rect().adjusted(i, i, -1 - i, -1 - i));
  }
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) update();
  return done;
}

void PictureButton::paintEvent(QPaintEvent* event) {
  if (picture_.isNull() && !face_.isValid()) {
    QPushButton::paintEvent(event);
    DrawButtonFocus(*this);
    return;
  }
  struct Focus {
    PictureButton& b;
    ~Focus() { DrawButtonFocus(b); }
  } focus{*this};
  QPainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  if (picture_.isNull()) {
    // Coloured face, then the style's label (icon, caption, mnemonic) on it.
    DrawFace(p);
    opt.palette.setColor(QPalette::Button, face_);
    if (isDown()) opt.rect.translate(1, 1);
    style()->drawControl(QStyle::CE_PushButtonLabel, &opt, &p, this);
    return;
  }
  opt.text.clear();
  opt.icon = QIcon();
  if (face_.isValid())
    DrawFace(p);
  else
    style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
  const QPixmap pixmap = QPixmap::fromImage(picture_);
  const QPixmap shown = isEnabled() ? pixmap : QIcon(pixmap).pixmap(pixmap.size(), QIcon::Disabled);
  const int shift = isDown() ? 1 : 0;
  const QRect inner = rect().adjusted(3, 3, -3, -3).translated(shift, shift);
  const int x = inner.left() + (inner.width() - shown.width()) / 2;
  p.drawPixmap(x, inner.top(), shown);
  const QRect textRect(inner.left(), inner.top() + shown.height() + 2, inner.width(),
                       inner.height() - shown.height() - 2);
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text().trimmed());
}


// ---- Conversions -------------------------------------------------------------

QColor ToQColor(std::int32_t classic) {
  const std::int32_t rgb = gfx::ResolveColour(classic);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

QString Shown(const gfx::Font& font, const std::string& utf8) { return Q(gfx::detail::DisplayText(font, utf8)); }

QFont ToQFont(const gfx::Font& font) {
  QFont f(Q(gfx::detail::StandInFamily(font.name)));
  f.setPointSizeF(font.size > 0 ? font.size : 8.25);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikethrough);
  return f;
}

QImage ToQImage(const gfx::Picture& picture) {
  const std::shared_ptr<const gfx::PictureData>& d = picture.Shared();
  if (!d || d->width <= 0 || d->height <= 0) return {};
  // The image reads the picture's own pixels (they never change) and keeps
  // them alive as long as it lives; a copy would pass over every pixel of
  // each picture shown, the plan's among them, before the window's first
  // paint. Painting on the image detaches it first, as for any read-only
  // image.
  auto* held = new std::shared_ptr<const gfx::PictureData>(d);
  return QImage(
      reinterpret_cast<const uchar*>(d->pixels.data()), d->width, d->height, d->width * 4,
      QImage::Format_ARGB32_Premultiplied,
      [](void* p) { delete static_cast<std::shared_ptr<const gfx::PictureData>*>(p); }, held);
}

QString Q(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())); }
std::string S(const QString& text) { return text.toUtf8().toStdString(); }

// ---- Painted widgets -----------------------------------------------------------

ModelWidget::ModelWidget(QtFrontEnd& fe, std::int32_t hwnd, QWidget* parent)
    : QWidget(parent), fe_(fe), hwnd_(hwnd) {}

Control* ModelWidget::Model() const { return ControlFromHwnd(hwnd_); }

void PictureView::paintEvent(QPaintEvent*) {
  auto* pb = dynamic_cast<PictureBox*>(Model());
  if (!pb) return;
  QPainter p(this);
  const int border = pb->BorderStyle() == 0 ? 0 : 2;
  if (!cacheValid_) {
    cache_ = ToQImage(gfx::RenderImage(pb->Surface()));
    cacheValid_ = true;
  }
  const QRect inner = rect().adjusted(border, border, -border, -border);
  p.fillRect(inner, ToQColor(pb->BackColor()));
  if (!cache_.isNull()) {
    // The renderer draws one pixel per 15 twips; other screens scale it.
    const double scale = 15.0 / fe_.TwipsPerPixel();
    if (scale == 1.0)
      p.drawImage(inner.topLeft(), cache_);
    else
      p.drawImage(QRectF(inner.topLeft(), QSizeF(cache_.width() * scale, cache_.height() * scale)), cache_);
  }
  if (border && width() >= 3 && height() >= 3) {
    // The same edge as the lines below, as one-pixel rectangles: a line
    // goes through the pen's stroker, several times the work of a fill.
    const int w = width(), h = height();
    p.fillRect(0, 0, w, 1, QColor(128, 128, 128));
    p.fillRect(0, 0, 1, h, QColor(128, 128, 128));
    p.fillRect(1, 1, w - 2, 1, QColor(64, 64, 64));
    p.fillRect(1, 1, 1, h - 2, QColor(64, 64, 64));
    p.fillRect(0, h - 1, w, 1, QColor(255, 255, 255));
    p.fillRect(w - 1, 0, 1, h, QColor(255, 255, 255));
    p.fillRect(1, h - 2, w - 2, 1, QColor(212, 208, 200));
    p.fillRect(w - 2, 1, 1, h - 2, QColor(212, 208, 200));
  } else if (border) {
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(1, 1, width() - 2, 1);
    p.drawLine(1, 1, 1, height() - 2);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.setPen(QColor(212, 208, 200));
    p.drawLine(1, height() - 2, width() - 2, height() - 2);
    p.drawLine(width() - 2, 1, width() - 2, height() - 2);
  }
}

void ImageView::paintEvent(QPaintEvent*) {
  auto* im = dynamic_cast<Image*>(Model());
  if (!im) return;
  const QImage img = ToQImage(im->Picture());
  if (img.isNull()) return;
  QPainter p(this);
  if (im->Stretch())
    p.drawImage(rect(), img);
  else
    p.drawImage(QPoint(0, 0), img);
}

namespace {
Qt::PenStyle PenStyleOf(int borderStyle) {
  switch (borderStyle) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}
}  // namespace

void LineView::paintEvent(QPaintEvent*) {
  auto* l = dynamic_cast<Line*>(Model());
  if (!l) return;
  QPainter p(this);
  p.setPen(QPen(ToQColor(l->BorderColor()), std::max(1, l->BorderWidth()), PenStyleOf(l->BorderStyle())));
  const double tpu = l->TwipsPerUnit() / fe_.TwipsPerPixel();
  const double ox = l->LeftTwips() / fe_.TwipsPerPixel(), oy = l->TopTwips() / fe_.TwipsPerPixel();
  p.drawLine(QPointF(l->X1() * tpu - ox, l->Y1() * tpu - oy), QPointF(l->X2() * tpu - ox, l->Y2() * tpu - oy));
}

void ShapeView::paintEvent(QPaintEvent*) {
  auto* s = dynamic_cast<Shape*>(Model());
  if (!s) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int bw = std::max(1, s->BorderWidth());
  QRectF r = QRectF(rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0 - 1, -bw / 2.0 - 1);
  const int kind = s->ShapeKind();
  if (kind == 1 || kind == 3 || kind == 5) {  // square, circle, rounded square
    const double side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  if (s->BackStyle() == 1) p.fillRect(r, ToQColor(s->BackColor()));
  p.setPen(QPen(ToQColor(s->BorderColor()), bw, PenStyleOf(s->BorderStyle())));
  p.setBrush(s->FillStyle() == 0 ? QBrush(ToQColor(s->FillColor())) : QBrush(Qt::NoBrush));
  if (kind == 2 || kind == 3)
    p.drawEllipse(r);
  else if (kind == 4 || kind == 5)
    p.drawRoundedRect(r, r.width() / 8, r.height() / 8);
  else
    p.drawRect(r);
}

namespace {
// The classic one-pixel edge: light above and left when raised, dark there
// when sunken.
void Edge(QPainter& p, const QRect& r, bool raised) {
  const QColor light(255, 255, 255), dark(128, 128, 128);
  p.setPen(raised ? light : dark);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(raised ? dark : light);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}
}  // namespace

TabView::TabView(QtFrontEnd& fe, std::int32_t hwnd, QWidget* parent)
    : ModelWidget(fe, hwnd, parent), bar_(new QTabBar(this)) {
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  bar_->setUsesScrollButtons(true);
  // The tab control itself is in the tab order: when it has the focus, its
  // bar shows it on the current tab (and hears the keys).
  bar_->setFocusPolicy(Qt::TabFocus);
  setFocusProxy(bar_);
  // A disabled tab's caption in the classic grey text colour: the style's
  // own disabled colour is hardly lighter than the tab behind it.
  QPalette pal = bar_->palette();
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    pal.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
  bar_->setPalette(pal);
}

void TabView::SetBarHeight(int px) {
  barHeight_ = std::max(12, px);
  bar_->setGeometry(0, 0, width(), barHeight_);
}

void TabView::resizeEvent(QResizeEvent*) { bar_->setGeometry(0, 0, width(), barHeight_); }

void TabView::paintEvent(QPaintEvent*) {
  // The body is the control's own back colour with a raised edge, as the
  // classic tab control draws it: the style's tab frame fills it with a
  // lighter colour of its own, and the labels and frames on the pages,
  // which carry the control's colour, would stand out as grey patches.
  QPainter p(this);
  const QRect body(0, barHeight_ - 1, width(), height() - barHeight_ + 1);
  const Control* c = Model();
  p.fillRect(body, c ? ToQColor(c->BackColor()) : palette().window().color());
  Edge(p, body.adjusted(0, 0, -1, -1), true);
}

std::vector<QRect> StatusView::Layout() const {
  std::vector<QRect> rects;
  auto* sb = dynamic_cast<StatusBar*>(Model());
  if (!sb) return rects;
  const double tpp = fe_.TwipsPerPixel();
  int fixed = 0, springs = 0;
  for (int i = 1; i <= sb->PanelCount(); ++i) {
    fixed += static_cast<int>(sb->Panels(i).Width() / tpp);
    if (sb->Panels(i).AutoSize() == 1) ++springs;
  }
  const int extra = springs ? std::max(0, width() - 16 - fixed) / springs : 0;
  int x = 1;
  for (int i = 1; i <= sb->PanelCount(); ++i) {
    int w = static_cast<int>(sb->Panels(i).Width() / tpp);
    if (sb->Panels(i).AutoSize() == 1) w += extra;
    rects.emplace_back(x, 2, std::max(4, w - 2), height() - 4);
    x += w;
  }
  return rects;
}

namespace {

std::function<KeyLocks()>& KeyLocksSource() {
  static std::function<KeyLocks()> source;
  return source;
}
bool g_insertMode = false;

// The keyboard's lights from the X server (Caps Lock the first, Num Lock
// the second indicator of the core keyboard). libX11 is opened when first
// asked, so that the front end needs it only where it runs on X11.
void ReadXkbLocks([[maybe_unused]] KeyLocks& locks) {
#if QT_CONFIG(xcb)
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display()) return;
  using GetIndicatorState = int (*)(Display*, unsigned int, unsigned int*);
  static GetIndicatorState get = [] {
    void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    return lib ? reinterpret_cast<GetIndicatorState>(dlsym(lib, "XkbGetIndicatorState")) : nullptr;
  }();
  if (!get) return;
  constexpr unsigned int kUseCoreKeyboard = 0x0100;
  unsigned int state = 0;
  if (get(x11->display(), kUseCoreKeyboard, &state) != 0) return;  // 0: Success
  locks.caps = state & 1;
  locks.num = state & 2;
#endif
}

struct InsertKeyWatch : QObject {
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Each press is seen once, by the window it is meant for.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched) == QApplication::focusWidget()) {
      auto* ke = static_cast<QKeyEvent*>(event);
      if (ke->key() == Qt::Key_Insert && !ke->isAutoRepeat() && ke->modifiers() == Qt::NoModifier)
        g_insertMode = !g_insertMode;
    }
    return false;
  }
};

}  // namespace

void ClassicLabel::SetNoWrap(bool on) {
  if (noWrap_ == on) return;
  noWrap_ = on;
  update();
}

namespace {
QString WithoutCarriageReturns(QString text) {
  text.remove('\r');
  return text;
}
}  // namespace

QString ClassicLabel::ShownText() const {
  if (!noWrap_) return text();
  const int room = std::max(contentsRect().width() - 2 * margin() - std::max(indent(), 0), 0);
  QStringList lines = WithoutCarriageReturns(text()).split('\n');
  for (QString& line : lines) line = fontMetrics().elidedText(line, Qt::ElideMiddle, room);
  return lines.join('\n');
}

void ClassicLabel::paintEvent(QPaintEvent* event) {
  if (!noWrap_) return QLabel::paintEvent(event);
  QPainter p(this);
  drawFrame(&p);
  const QRect r = contentsRect().adjusted(margin() + std::max(indent(), 0), margin(), -margin(), -margin());
  style()->drawItemText(&p, r, static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                        isEnabled(), ShownText(), foregroundRole());
}

bool ClassicLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && noWrap_ && toolTip().isEmpty()) {
    const QString whole = WithoutCarriageReturns(text());
    if (ShownText() != whole)
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), whole, this);
    else
      QToolTip::hideText();
    return true;
  }
  return QLabel::event(event);
}

KeyLocks CurrentKeyLocks() {
  if (KeyLocksSource()) return KeyLocksSource()();
  KeyLocks locks;
  ReadXkbLocks(locks);
  locks.insert = g_insertMode;
  return locks;
}

void SetKeyLocksSource(std::function<KeyLocks()> source) { KeyLocksSource() = std::move(source); }

void WatchInsertKey() {
  static InsertKeyWatch* watch = [] {
    auto* w = new InsertKeyWatch;
    qApp->installEventFilter(w);
    return w;
  }();
  (void)watch;
}

StatusView::StatusView(QtFrontEnd& fe, std::int32_t hwnd, QWidget* parent) : ModelWidget(fe, hwnd, parent) {
  // Four looks a second: a lock key shows in the panel while the person
  // still looks at the key.
  keyTimer_ = startTimer(250);
}

bool StatusView::PanelLit(int panel) const {
  auto* sb = dynamic_cast<StatusBar*>(Model());
  if (!sb || panel < 1 || panel > sb->PanelCount()) return false;
  const KeyLocks locks = CurrentKeyLocks();
  switch (sb->Panels(panel).Style()) {
    case sbrCaps: return locks.caps;
    case sbrNum: return locks.num;
    case sbrIns: return locks.insert;
    case sbrScrl: return false;  // no program uses it; the light is not read
    default: return true;
  }
}

int StatusView::PanelAt(const QPoint& pt) const {
  const std::vector<QRect> rects = Layout();
  for (size_t i = 0; i < rects.size(); ++i)
    if (rects[i].adjusted(-1, -2, 1, 2).contains(pt)) return static_cast<int>(i) + 1;
  return 0;
}

void StatusView::paintEvent(QPaintEvent*) {
  auto* sb = dynamic_cast<StatusBar*>(Model());
  if (!sb) return;
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  p.setFont(font());
  auto sunken = [&](const QRect& r) { Edge(p, r, false); };
  p.setPen(palette().windowText().color());
  if (sb->Style() == 1) {
    const QRect r = rect().adjusted(1, 2, -2, -3);
    sunken(r);
    p.setPen(palette().windowText().color());
    p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(sb->SimpleText()));
    return;
  }
  const std::vector<QRect> rects = Layout();
  for (int i = 1; i <= sb->PanelCount(); ++i) {
    const Panel& panel = sb->Panels(i);
    const QRect r = rects[i - 1];
    sunken(r);
    QString text;
    switch (panel.Style()) {
      case sbrCaps: text = "CAPS"; break;
      case sbrNum: text = "NUM"; break;
      case sbrIns: text = "INS"; break;
      case sbrScrl: text = "SCRL"; break;
      case sbrTime:
        text = QTime::currentTime().toString("hh:mm");
        if (!clockTimer_) clockTimer_ = startTimer(1000);
        break;
      case sbrDate: text = QDate::currentDate().toString("dd.MM.yyyy"); break;
      default: text = Q(panel.Text()); break;
    }
    const int align = panel.Alignment() == 1 ? Qt::AlignHCenter : panel.Alignment() == 2 ? Qt::AlignRight : Qt::AlignLeft;
    p.setPen(PanelLit(i) ? palette().windowText().color() : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(TextRect(r), Qt::AlignVCenter | align, Shortened(text, r));
  }
}

QRect StatusView::TextRect(const QRect& panel) { return panel.adjusted(3, 0, -3, 0); }

void StatusView::timerEvent(QTimerEvent* event) {
  if (event->timerId() == clockTimer_) update();
  if (event->timerId() == keyTimer_) {
    auto* sb = dynamic_cast<StatusBar*>(Model());
    bool keyPanels = false;
    for (int i = 1; sb && i <= sb->PanelCount(); ++i) {
      const int style = sb->Panels(i).Style();
      keyPanels = keyPanels || style == sbrCaps || style == sbrNum || style == sbrIns || style == sbrScrl;
    }
    if (!keyPanels) return;
    const KeyLocks now = CurrentKeyLocks();
    if (now == shownLocks_) return;
    shownLocks_ = now;
    update();
  }
}

QString StatusView::Shortened(const QString& text, const QRect& panel) const {
  // A text longer than its panel (a path, say) keeps its beginning and its
  // end; the whole text is the panel's tool tip.
  return fontMetrics().elidedText(text, Qt::ElideMiddle, TextRect(panel).width());
}

bool StatusView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return ModelWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  auto* sb = dynamic_cast<StatusBar*>(Model());
  const int i = sb && sb->Style() != 1 ? PanelAt(help->pos()) : 0;
  QString tip;
  if (i > 0) {
    const Panel& panel = sb->Panels(i);
    const QString text = Q(panel.Text());
    if (!panel.ToolTipText().empty())
      tip = Q(panel.ToolTipText());
    else if (Shortened(text, Layout()[static_cast<size_t>(i - 1)]) != text)
      tip = text;
  }
  if (tip.isEmpty() && sb) tip = Q(sb->ToolTipText());
  if (tip.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), tip, this);
  }
  return true;
}

// ---- Grid ------------------------------------------------------------------------

GridView::GridView(QtFrontEnd& fe, std::int32_t hwnd, QWidget* parent)
    : ModelWidget(fe, hwnd, parent), vbar_(new QScrollBar(Qt::Vertical, this)), hbar_(new QScrollBar(Qt::Horizontal, this)) {
  // A person's scrolling moves TopRow and LeftCol; the model raises Scroll.
  QObject::connect(vbar_, &QScrollBar::valueChanged, this, [this](int v) {
    if (syncing_) return;
    fe_.Act([&] {
      if (FlexGrid* g = Grid(); g && v != g->TopRow()) g->SetTopRow(v);
    });
  });
  QObject::connect(hbar_, &QScrollBar::valueChanged, this, [this](int v) {
    if (syncing_) return;
    fe_.Act([&] {
      if (FlexGrid* g = Grid(); g && v != g->LeftCol()) g->SetLeftCol(v);
    });
  });
  setFocusPolicy(Qt::ClickFocus);
}

FlexGrid* GridView::Grid() const { return dynamic_cast<FlexGrid*>(Model()); }

void GridView::Layout() {
  FlexGrid* g = Grid();
  if (!g) return;
  const int sb = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const bool v = g->ShowsVerticalScrollBar(), h = g->ShowsHorizontalScrollBar();
  vbar_->setVisible(v);
  hbar_->setVisible(h);
  vbar_->setGeometry(width() - sb - 1, 1, sb, height() - 2 - (h ? sb : 0));
  hbar_->setGeometry(1, height() - sb - 1, width() - 2 - (v ? sb : 0), sb);
}

void GridView::resizeEvent(QResizeEvent*) {
  Layout();
  if (FlexGrid* g = Grid()) {
    ++syncing_;
    hbar_->setRange(g->FixedCols(), std::max({g->FixedCols(), LastLeftCol(), g->LeftCol()}));
    --syncing_;
  }
}

int GridView::LastLeftCol() const {
  // The first scrolled column from which the last one still ends inside
  // the cells' area: the scroll bar goes no further, so the grid is never
  // scrolled past its last column into the empty grey.
  FlexGrid* g = Grid();
  if (!g || g->Cols() <= g->FixedCols()) return g ? g->FixedCols() : 0;
  const double tpu = g->TwipsPerUnit(), tpp = fe_.TwipsPerPixel();
  auto px = [&](int c) { return static_cast<int>(g->ColWidth(c) * tpu / tpp + 0.5); };
  int room = CellArea().width();
  for (int c = 0; c < g->FixedCols(); ++c) room -= std::max(0, px(c));
  int left = g->Cols() - 1;
  int used = std::max(0, px(left));
  while (left - 1 >= g->FixedCols() && used + std::max(0, px(left - 1)) <= room) used += std::max(0, px(--left));
  return left;
}

QRect GridView::CellArea() const {
  QRect r = rect().adjusted(1, 1, -1, -1);
  if (vbar_->isVisible()) r.setRight(vbar_->geometry().left() - 1);
  if (hbar_->isVisible()) r.setBottom(hbar_->geometry().top() - 1);
  return r;
}

void GridView::SyncFromModel() {
  FlexGrid* g = Grid();
  if (!g) return;
  ++syncing_;
  Layout();
  vbar_->setRange(g->FixedRows(), std::max({g->FixedRows(), g->LastTopRow(), g->TopRow()}));
  vbar_->setValue(g->TopRow());
  vbar_->setPageStep(5);
  hbar_->setRange(g->FixedCols(), std::max({g->FixedCols(), LastLeftCol(), g->LeftCol()}));
  hbar_->setValue(g->LeftCol());
  --syncing_;
  update();
}

void GridView::wheelEvent(QWheelEvent* event) {
  const int steps = event->angleDelta().y() / 120;
  if (steps == 0) return;
  fe_.Act([&] {
    FlexGrid* g = Grid();
    if (!g || g->Rows() <= g->FixedRows()) return;
    // The wheel stops when the last row is in view, as the scroll bar does.
    const int top = std::clamp(g->TopRow() - 3 * steps, g->FixedRows(), std::max(g->FixedRows(), g->LastTopRow()));
    g->SetTopRow(top);
  });
  event->accept();
}

namespace {
// Left edges (pixels, in the cell area) of the columns in view: the fixed
// ones, then from the first scrolled one; -1 for a column out of view or
// hidden.
std::vector<int> Edges(int count, int fixed, int first, const std::function<int(int)>& size, int limit,
                       std::vector<int>& sizes) {
  std::vector<int> pos(count, -1);
  sizes.assign(count, 0);
  int at = 0;
  for (int i = 0; i < count; ++i) {
    sizes[i] = size(i);
    if (i >= fixed && i < first) continue;
    if (sizes[i] <= 0 || at > limit) continue;
    pos[i] = at;
    at += sizes[i];
  }
  return pos;
}
}  // namespace

bool GridView::CellAt(const QPoint& p, int& row, int& col) const {
  FlexGrid* g = Grid();
  if (!g) return false;
  const QRect area = CellArea();
  if (!area.contains(p)) return false;
  const double tpp = fe_.TwipsPerPixel(), tpu = g->TwipsPerUnit();
  std::vector<int> ws, hs;
  const std::vector<int> xs = Edges(g->Cols(), g->FixedCols(), g->LeftCol(),
                                    [&](int c) { return static_cast<int>(g->ColWidth(c) * tpu / tpp + 0.5); }, area.width(), ws);
  const std::vector<int> ys = Edges(g->Rows(), g->FixedRows(), g->TopRow(),
                                    [&](int r) { return static_cast<int>(g->RowHeight(r) * tpu / tpp + 0.5); }, area.height(), hs);
  const int x = p.x() - area.left(), y = p.y() - area.top();
  row = col = -1;
  for (int c = 0; c < g->Cols(); ++c)
    if (xs[c] >= 0 && x >= xs[c] && x < xs[c] + ws[c]) col = c;
  for (int r = 0; r < g->Rows(); ++r)
    if (ys[r] >= 0 && y >= ys[r] && y < ys[r] + hs[r]) row = r;
  return row >= 0 && col >= 0;
}

namespace {
// A grey between black and white given as a plain colour (not a system one).
bool IsPlainGrey(std::int32_t classic) {
  if (classic <= 0 || classic > 0xFFFFFF) return false;
  const int r = classic & 0xFF, gr = (classic >> 8) & 0xFF, b = (classic >> 16) & 0xFF;
  return r == gr && gr == b && r < 255;
}
}  // namespace

void GridView::paintEvent(QPaintEvent*) {
  FlexGrid* g = Grid();
  if (!g) return;
  QPainter p(this);
  const QRect area = CellArea();
  p.fillRect(rect(), ToQColor(g->BackColorBkg()));
  p.setPen(QColor(128, 128, 128));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setClipRect(area);
  p.translate(area.topLeft());
  const double tpp = fe_.TwipsPerPixel(), tpu = g->TwipsPerUnit();
  std::vector<int> ws, hs;
  const std::vector<int> xs = Edges(g->Cols(), g->FixedCols(), g->LeftCol(),
                                    [&](int c) { return static_cast<int>(g->ColWidth(c) * tpu / tpp + 0.5); }, area.width(), ws);
  const std::vector<int> ys = Edges(g->Rows(), g->FixedRows(), g->TopRow(),
                                    [&](int r) { return static_cast<int>(g->RowHeight(r) * tpu / tpp + 0.5); }, area.height(), hs);
  const QColor gridColour = ToQColor(g->GridColor());
  std::set<std::tuple<int, int, int, int>> drawn;
  for (int r = 0; r < g->Rows(); ++r) {
    if (ys[r] < 0) continue;
    for (int c = 0; c < g->Cols(); ++c) {
      if (xs[c] < 0) continue;
      const CellRange m = g->MergedRange(r, c);
      if (!drawn.insert({m.row1, m.col1, m.row2, m.col2}).second) continue;
      // The block's part that is in view.
      int x1 = INT32_MAX, x2 = -1, y1 = INT32_MAX, y2 = -1;
      for (int cc = m.col1; cc <= m.col2; ++cc)
        if (xs[cc] >= 0) x1 = std::min(x1, xs[cc]), x2 = std::max(x2, xs[cc] + ws[cc]);
      for (int rr = m.row1; rr <= m.row2; ++rr)
        if (ys[rr] >= 0) y1 = std::min(y1, ys[rr]), y2 = std::max(y2, ys[rr] + hs[rr]);
      if (x2 < 0 || y2 < 0) continue;
      const QRect cell(x1, y1, x2 - x1, y2 - y1);
      const int tr = m.row1, tc = m.col1;
      const bool fixed = tr < g->FixedRows() || tc < g->FixedCols();
      const bool selected = !fixed && g->HighLight() != 0 && g->IsSelected(tr, tc) &&
                            !(tr == g->Row() && tc == g->Col() && g->RowSel() == g->Row() && g->ColSel() == g->Col());
      QColor back = ToQColor(g->ShownBackColor(tr, tc));
      QColor fore = ToQColor(g->ShownForeColor(tr, tc));
      if (selected) {
        back = ToQColor(g->BackColorSel());
        fore = ToQColor(g->ForeColorSel());
        // A grid greyed as a whole shows results that are out of date; its
        // highlighted row turns grey as well, or a single result row would
        // look current. The whole row turns, cells of their own colour too.
        if (IsPlainGrey(g->ForeColor())) back = ToQColor(g->ForeColor()).darker(140);
      }
      p.fillRect(cell, back);
      if (fixed) {
        p.setPen(QColor(255, 255, 255));
        p.drawLine(cell.topLeft(), cell.topRight());
        p.drawLine(cell.topLeft(), cell.bottomLeft());
        p.setPen(QColor(64, 64, 64));
      } else {
        p.setPen(gridColour);
      }
      if (g->GridLines() != 0 || fixed) {
        p.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
        p.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
      }
      const GridCell& gc = g->Cell(tr, tc);
      const QRect inner = cell.adjusted(2, 1, -3, -1);
      const QImage pic = ToQImage(gc.picture);
      if (!pic.isNull()) {
        const int pa = gc.pictureAlignment;
        const int h = pa / 3;  // 0 left, 1 centre, 2 right (flexAlign numbering)
        const int v = pa % 3;  // 0 top, 1 centre, 2 bottom
        int px = h == 0 ? inner.left() : h == 1 ? inner.center().x() - pic.width() / 2 : inner.right() - pic.width();
        int py = v == 0 ? inner.top() : v == 1 ? inner.center().y() - pic.height() / 2 : inner.bottom() - pic.height();
        if (pa >= 9) px = inner.left(), py = inner.top();
        p.drawImage(QPoint(px, py), pic);
      }
      const std::string& text = gc.text;
      if (!text.empty()) {
        int align = gc.alignment;
        if (align < 0) align = fixed ? g->FixedAlignment(tc) : g->ColAlignment(tc);
        if (align < 0 || align > 9) align = flexAlignGeneral;
        Qt::Alignment qa;
        if (align == flexAlignGeneral) {
          bool number = false;
          QString(Q(text)).replace(',', '.').toDouble(&number);
          qa = (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        } else {
          const int h = align / 3, v = align % 3;
          qa = (h == 0 ? Qt::AlignLeft : h == 1 ? Qt::AlignHCenter : Qt::AlignRight) |
               (v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
        }
        p.setFont(ToQFont(g->CellFont(tr, tc)));
        const int flags = static_cast<int>(qa) | (g->WordWrap() ? Qt::TextWordWrap : 0);
        const int style = gc.textStyle >= 0 ? gc.textStyle : (fixed ? g->TextStyleFixed() : g->TextStyle());
        if (style == flexTextRaised || style == flexTextInset) {
          // Raised text is lit from the top left with its shadow to the
          // bottom right; inset text the other way round.
          const int d = style == flexTextRaised ? 1 : -1;
          p.setPen(QColor(255, 255, 255));
          p.drawText(inner.translated(-d, -d), flags, Q(text));
          p.setPen(QColor(128, 128, 128));
          p.drawText(inner.translated(d, d), flags, Q(text));
        }
        p.setPen(fore);
        p.drawText(inner, flags, Q(text));
      }
      if (tr == g->Row() && tc == g->Col() && g->FocusRect() != 0 && hasFocus()) {
        QPen pen(QColor(0, 0, 0), 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(cell.adjusted(1, 1, -2, -2));
      }
    }
  }
}

}  // namespace ui::qt
