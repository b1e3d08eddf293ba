#pragma once
// The rich-edit control as its companions reach it: the attribute objects
// and the lines adapter (VexRichAttr.h) and the searches (VexRichBusca.h)
// work on the text edit and on the few rules of the control's own they
// must go through. The control (VexRichEdit.h) is the one implementation;
// the companions depend on this, not on the control, so the control can
// own them without a circle of includes.

#include <QString>
#include <QTextEdit>

class TControleDeTextoRico : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

    virtual bool PlainText() const = 0;
    // Clears the text, the undo steps and the modified flag.
    virtual void Clear() = 0;
    // Replaces the selection and selects what was put in.
    virtual void SetSelText(const QString& texto) = 0;
    // While held, neither the change nor the selection event is raised.
    virtual void SuspenderEventos(bool suspender) = 0;

    // The control's events, raised by the companions.
    virtual void Change() = 0;
    virtual void SelectionChange() = 0;
    virtual void TextNotFound(const QString& texto) = 0;
    virtual void CloseFindDialog() = 0;
};
