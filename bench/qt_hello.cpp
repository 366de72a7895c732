// The reference of the first-window benchmark: the smallest Qt Widgets
// program that shows a window, started the way our programs are.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label("Hallo");
  label.resize(320, 200);
  label.show();
  return app.exec();
}
