// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/qt/WindowSetup.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <cmath>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/BuildSettings.h"
#include "ui/Design.h"
#include "ui/FontFaces.h"
#include "ui/qt/DisplayProbe.h"
#include "ui/qt/QtText.h"

namespace ra3 {
namespace {

// Whether a painter honours a device pixel ratio below 1: a rectangle of 2 x 2 pixels at a
// ratio of 0.5 must cover one pixel of the image and no more. Qt 6.4 paints it at ratio 1.
bool painterScalesBelowOne() {
    QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(0.5);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRectF(0, 0, 2, 2), Qt::white);
    painter.end();
    return qAlpha(image.pixel(1, 1)) == 0;
}

// Factors as QT_SCALE_FACTOR ("0.5") and QT_SCREEN_SCALE_FACTORS ("0.5;2", "DP-1=0.5;HDMI-1=2")
// give them, each one below 1 raised to 1.
QByteArray factorsAtLeastOne(const QByteArray& factors) {
    QList<QByteArray> entries = factors.split(';');
    for (QByteArray& entry : entries) {
        const qsizetype equals = entry.lastIndexOf('=');
        bool isNumber = false;
        const double factor = entry.mid(equals + 1).toDouble(&isNumber);
        if (isNumber && factor > 0 && factor < 1) entry = entry.left(equals + 1) + "1";
    }
    return entries.join(';');
}

// A font's size in pixels at 96 dpi, which keeps the design's proportions under any scaling.
int pixelSize(const design::Font& font) {
    return static_cast<int>(std::lround(font.points * 96.0 / 72.0));
}

// The design's faces, which no free desktop has.
bool isWindowsFace(std::string_view family) {
    return family == "MS Sans Serif" || family == "Arial";
}

// The installed face that stands in for the design's faces: the first of the free faces that
// the desktop has, else its own sans serif face. Resolved once: a font asked for by the
// design's name would go through the list again for every size and weight.
const QString& substituteFace() {
    static const QString face = [] {
        QFont candidates;
        QStringList faces;
        for (std::string_view name : design::kFreeSansSerifFaces) faces << qText(name);
        candidates.setFamilies(faces);
        candidates.setPixelSize(pixelSize(design::kDefaultFont));  // a size the window uses
        return QFontInfo(candidates).family();
    }();
    return face;
}

constexpr design::Label namedLabel(std::string_view name) {
    for (const design::Label& label : design::kNamedLabels) {
        if (label.name == name) return label;
    }
    return {};
}

// The widest captions of the window and the labels that show them: the month word and the
// grid title of September 8888. With a face of Arial's metrics both fit at the design's size.
struct WidestCaption {
    design::Label label;
    std::string_view text;
};
constexpr WidestCaption kWidestCaptions[] = {
    {namedLabel("meseparola"), "settembre"},
    {design::label2(Form1::kGridTitle), " SETTEMBRE 8888"},
};

// The window's icon: the one picture, handed out as it is and scaled only where a size is
// asked for that it does not have. Qt's own icons keep every picture they hand out in the
// pixmap cache, whose clean-up then wakes the idle calendar half a minute after its start.
class PictureIcon final : public QIconEngine {
  public:
    explicit PictureIcon(QPixmap picture) : picture_(std::move(picture)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawPixmap(rect, picture_);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (size == picture_.size()) return picture_;
        return picture_.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        return pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {picture_.size()}; }
    QIconEngine* clone() const override { return new PictureIcon(picture_); }

  private:
    QPixmap picture_;
};

// Whether a caption drawn from the top of its label lies inside it: as wide as the label at
// most, and with its lowest ink, a baseline's height from the top, above the lower edge.
bool fits(const QFont& face, std::string_view caption, const design::Twips& box) {
    const QFontMetrics metrics(face);
    const QString text = qText(caption);
    return metrics.horizontalAdvance(text) <= design::pixels(box.width) &&
           metrics.ascent() + metrics.tightBoundingRect(text).bottom() < design::pixels(box.height);
}

QFont makeDesignFont(const design::Font& font) {
    QFont face(isWindowsFace(font.family) ? substituteFace() : qText(font.family));
    face.setPixelSize(pixelSize(font));
    face.setBold(font.bold);
    for (const WidestCaption& caption : kWidestCaptions) {
        if (caption.label.font != font) continue;
        while (face.pixelSize() > 1 && !fits(face, caption.text, caption.label.box)) {
            face.setPixelSize(face.pixelSize() - 1);
        }
    }
    return face;
}

}  // namespace

QFont designFont(const design::Font& font) {
    // Each of the design's few fonts is made once and shared by every widget that shows it;
    // kept to the end of the process, past the application's font cache.
    static auto& made = *new std::vector<std::pair<design::Font, QFont>>;
    for (const auto& [designed, face] : made) {
        if (designed == font) return face;
    }
    return made.emplace_back(font, makeDesignFont(font)).second;
}

PlatformChoice preferredPlatform(std::span<char* const> arguments) {
    for (const char* argument : arguments) {
        if (argument && std::string_view(argument) == "-platform") return {};
    }
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return {};
    const bool xOffered = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool waylandOffered = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    XServerAnswer x;
    if (xOffered) {
        x = askXServer(kXServerAnswerLimit);
        if (x.kind == XServerAnswer::Kind::answered) return {"xcb", std::move(x.connection), {}};
    }
    if (waylandOffered && waylandCompositorListens()) return {"wayland", {}, {}};
    return {{}, {}, noDisplayMessage(xOffered ? &x : nullptr, waylandOffered)};
}

void raiseScaleFactorsBelowOne() {
    if (painterScalesBelowOne()) return;
    for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        if (qEnvironmentVariableIsSet(variable)) {
            qputenv(variable, factorsAtLeastOne(qgetenv(variable)));
        }
    }
}

void prepareApplication(QApplication& app) {
    // The menus and the boxes speak in the window's own default font, whatever the desktop's
    // theme gives them.
    const QFont windowFont = designFont(design::kDefaultFont);
    QApplication::setFont(windowFont);
    for (const char* kind : {"QMenu", "QMenuBar", "QMessageBox"}) {
        QApplication::setFont(windowFont, kind);
    }
    QApplication::setApplicationName("ra3");
    QApplication::setDesktopFileName(settings::kAppId);
    // Read as an image: a picture loaded by its file name is kept in the pixmap cache too.
    app.setWindowIcon(QIcon(new PictureIcon(QPixmap::fromImage(QImage(":/ra3/ra3.png")))));
}

}  // namespace ra3
