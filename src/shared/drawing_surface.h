// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "colours.h"

#include <QString>
#include <initializer_list>

// One item of a print: a text as it stands, or a number as printed number text.
class PrintItem {
public:
    PrintItem(const QString& text) : m_text(text) {}
    PrintItem(const char* text) : m_text(QString::fromUtf8(text)) {}
    PrintItem(int number);
    PrintItem(double number);

    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// The picture box the animations draw on. Coordinates are twips with the origin at the
// top left and y growing downwards; they pass in single precision, colours as 32-bit values.
// This class owns the rules every surface shares (the current position, the settings, the
// number texts); a subclass only puts the primitives on its medium.
class DrawingSurface {
public:
    static constexpr float kWidth = 11295.0f;
    static constexpr float kHeight = 6735.0f;

    struct Settings {
        ColourValue background = colours::kWhite;
        int penWidth = 2;
        bool solidFill = false;
        ColourValue fillColour = colours::kBlack;
    };

    explicit DrawingSurface(const Settings& settings);
    virtual ~DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    void setPoint(float x, float y, ColourValue colour);
    void setPointBy(float dx, float dy, ColourValue colour);
    void drawLine(float x1, float y1, float x2, float y2, ColourValue colour);
    void drawLineBy(float dx, float dy);
    void drawBoxBy(float dx, float dy, ColourValue colour);
    void drawCircle(float radius, ColourValue colour);
    void print(std::initializer_list<PrintItem> items);
    void clear();

    void setForegroundColour(ColourValue colour) { m_foreground = colour; }
    void setPenWidth(int pixels) { m_penWidth = pixels < 1 ? 1 : pixels; }
    ColourValue foregroundColour() const { return m_foreground; }
    int penWidth() const { return m_penWidth; }
    ColourValue backgroundColour() const { return m_settings.background; }
    bool solidFill() const { return m_settings.solidFill; }
    ColourValue fillColour() const { return m_settings.fillColour; }

    float width() const { return kWidth; }
    float height() const { return kHeight; }
    float currentX() const { return m_currentX; }
    float currentY() const { return m_currentY; }

protected:
    virtual void paintPoint(float x, float y, ColourValue colour) = 0;
    virtual void paintLine(float x1, float y1, float x2, float y2, ColourValue colour) = 0;
    virtual void paintBox(float x1, float y1, float x2, float y2, ColourValue colour) = 0;
    virtual void paintCircle(float x, float y, float radius, ColourValue colour) = 0;
    virtual void paintText(float x, float y, const QString& text, ColourValue colour) = 0;
    virtual void paintClear() = 0;
    // Height of one printed line in twips: how far print moves the current position down.
    virtual float lineHeight() const = 0;

private:
    Settings m_settings;
    ColourValue m_foreground = colours::kBlack;
    int m_penWidth;
    float m_currentX = 0.0f;
    float m_currentY = 0.0f;
};
