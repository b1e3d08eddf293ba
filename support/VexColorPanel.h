#pragma once
// A colour swatch with an optional caption strip under it, as the colour
// picker and the editor's property dialogs show colours.

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

class TVexColorPanel : public QWidget {
public:
    explicit TVexColorPanel(QWidget* parent = nullptr);

    // Background of the caption strip; the button face unless set.
    QColor LabelColor() const { return LabelColor_; }
    void setLabelColor(const QColor& cor);
    // The swatch, as the system's colour value (0x00BBGGRR).
    uint32_t PanelColor() const { return PanelColor_; }
    void setPanelColor(uint32_t cor);
    QString Text() const { return Text_; }
    void setText(const QString& texto);
    bool TextVisible() const { return TextVisible_; }
    void setTextVisible(bool visivel);

    // The panel as it looks at its present size: the caption strip along
    // the bottom (one line of the font high, text centred) and the swatch
    // over the rest.
    QImage Desenhar() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QRect AreaDoRotulo() const;

    QColor LabelColor_;
    uint32_t PanelColor_ = 0xFFFFFF;
    QString Text_;
    bool TextVisible_ = true;
};
