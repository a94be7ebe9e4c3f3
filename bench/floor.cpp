// The floor: the smallest Qt Widgets program that shows one window of the main
// window's size, with a label and a line edit, and ends after its first paint.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

// The main window's size in logical pixels, menu bar included.
constexpr int kWidth = 479;
constexpr int kHeight = 412;

int main(int argc, char* argv[])
{
    printStamp("main");
    QApplication qtApp(argc, argv);
    printStamp("qapp");

    QWidget window;
    window.setFixedSize(kWidth, kHeight);
    auto* label = new QLabel(QStringLiteral("Name"), &window);
    label->setGeometry(40, 40, 80, 20);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(130, 38, 220, 23);
    window.show();
    printStamp("shown");

    FirstPaint watch(&window, [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
