// The inspector names each component's kind as the component's class does,
// whatever the kind: a paint box is a TPaintBox, a form its own class.
#include "monitor/Inspector.h"
#include "vcl/vcl.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace montest {
namespace {

class TFormWithEveryKind : public TForm {};

TEST(InspectorKinds, EachComponentIsListedWithItsOwnClass) {
    TFormWithEveryKind form;
    form.SetName("FormWithEveryKind");
    form.Create<TPanel>(&form, "Panel1");
    form.Create<TGroupBox>(&form, "GroupBox1");
    form.Create<TStaticText>(&form, "StaticText1");
    form.Create<TEdit>(&form, "Edit1");
    form.Create<TMemo>(&form, "Memo1");
    form.Create<TBitBtn>(&form, "BitBtn1");
    form.Create<TUpDown>(&form, "UpDown1");
    form.Create<TRadioGroup>(&form, "RadioGroup1");
    form.Create<TStringGrid>(&form, "StringGrid1");
    form.Create<TStatusBar>(&form, "StatusBar1");
    form.Create<TPaintBox>(&form, "PaintBox1");
    const monitor::Inspector inspector(&form);
    const QTreeWidget* list = inspector.Components();
    ASSERT_EQ(list->topLevelItemCount(), 12);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("TFormWithEveryKind"));
    for (int i = 1; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        // The names above are the kind's without its T, and a number.
        QString kind = QLatin1Char('T') + item->text(0);
        kind.chop(1);
        EXPECT_EQ(item->text(1), kind);
    }
}

} // namespace
} // namespace montest
