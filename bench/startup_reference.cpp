// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of bench/startup.sh: about the least a Qt Widgets program can show, a
// main window with a menu and a label. It prints "reference: first frame" once its
// label has painted, as the program prints "mimble: first frame" for its board.
// Built for the benchmark only, never installed.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include <cstdio>

namespace {

class FirstFrameLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!reported_) {
            reported_ = true;
            std::fputs("reference: first frame\n", stdout);
            std::fflush(stdout);
        }
    }

private:
    bool reported_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Reference"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Exit"), &app, &QApplication::quit);
    window.setCentralWidget(new FirstFrameLabel(QStringLiteral("An empty Qt Widgets window")));
    window.resize(757, 499);
    window.show();
    return QApplication::exec();
}
