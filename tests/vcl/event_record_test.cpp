// The event record's bounds: the last 2,000 runs, of a run with many passes
// the first 100 and the last, and changes always in the innermost run. Rows
// are compared as the log prints them; the monitor's German words have tests
// of their own.
#include "vcl/vcl.h"

#include "vcl/EventRecord.h"
#include "vcl/detail/EventTrace.h"

#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vcl::record::Row;
using vcl::record::RowKind;

const vcl::record::Run& LastRun() {
    return vcl::record::Runs().back();
}

vcl::record::RunScope OpenRun(const std::string& handler) {
    vcl::record::Event event;
    event.form = "TForm1";
    event.control = "Button1";
    event.event = "OnClick";
    event.subject = "Button1";
    event.handler = handler;
    return vcl::record::RunScope(event);
}

std::string LogLine(const Row& row) {
    return vcl::trace::LogLine(row);
}

TEST(EventRecord, KeepsTheLast2000RunsAndSaysHowManyWereDropped) {
    std::vector<vcl::record::Notice> heard;
    const int id = vcl::record::Listen(
        [&](vcl::record::Notice notice, const vcl::record::Run*) { heard.push_back(notice); });
    const std::uint64_t droppedBefore = vcl::record::DroppedRuns();
    const std::size_t keptBefore = vcl::record::Runs().size();
    for (int i = 0; i < 2005; ++i) {
        const auto run = OpenRun("Run" + std::to_string(i));
    }
    vcl::record::StopListening(id);

    const auto& runs = vcl::record::Runs();
    ASSERT_EQ(runs.size(), vcl::record::kKeptRuns);
    EXPECT_EQ(runs.back().handler, "Run2004");
    EXPECT_EQ(runs.front().handler, "Run5");
    EXPECT_EQ(runs.back().number - runs.front().number, vcl::record::kKeptRuns - 1);
    const std::uint64_t dropped = keptBefore + 2005 - vcl::record::kKeptRuns;
    EXPECT_EQ(vcl::record::DroppedRuns() - droppedBefore, dropped);
    EXPECT_NE(std::find(heard.begin(), heard.end(), vcl::record::Notice::RunsDropped), heard.end());
}

// A button whose handler runs a loop of 250 passes, each setting the field
// to its number, then one change after the loop.
TEST(EventRecord, KeepsTheFirstHundredPassesAndTheLastAndCountsTheOnesBetween) {
    TForm form;
    auto* edit = form.Create<TEdit>(&form, "Edit1");
    auto* button = form.Create<TBitBtn>(&form, "Button1");
    form.Show();
    button->OnClick = [edit](TObject*) {
        for (int pass = 1; pass <= 250; ++pass) {
            const vcl::record::Pass shown{vcl::source_location::current(), pass == 250};
            edit->SetText(std::to_string(pass));
        }
        edit->SetText("fertig");
        EXPECT_EQ(edit->Text(), "fertig") << "the field reads what was assigned";
        EXPECT_EQ(static_cast<QLineEdit*>(edit->Handle())->text(), QString())
            << "held back while the handler runs";
    };
    button->Click();
    EXPECT_EQ(static_cast<QLineEdit*>(edit->Handle())->text(), QStringLiteral("fertig"))
        << "shown once the handler has returned";

    std::vector<std::string> rows;
    for (const Row& row : LastRun().rows) {
        rows.push_back(LogLine(row));
    }
    ASSERT_EQ(rows.size(), 100 * 2 + 1 + 2 + 1 + 1);
    EXPECT_EQ(rows[0], "pass 1");
    EXPECT_EQ(rows[1], "Edit1.Text: \"\" -> \"1\"");
    EXPECT_EQ(rows[198], "pass 100");
    EXPECT_EQ(rows[200], "... 149 passes left out ...");
    EXPECT_EQ(LastRun().rows[200].count, 149u);
    EXPECT_EQ(rows[201], "pass 250");
    EXPECT_EQ(rows[202], "Edit1.Text: \"249\" -> \"250\"");
    EXPECT_EQ(rows[203], "Edit1.Text: \"250\" -> \"fertig\"");
    EXPECT_EQ(LastRun().rows[202].pass, 250u);
    EXPECT_EQ(LastRun().rows[203].pass, 0u);
    EXPECT_EQ(LastRun().rows.back().kind, RowKind::End);
}

// A loop that does not mark its last pass: the passes beyond the kept ones
// are counted, their changes still happen, and an event let through by a
// modal box in one of them is recorded in full.
TEST(EventRecord, PassesLeftOutAreCountedAndAnInnerEventIsStillRecorded) {
    TForm form;
    auto* edit = form.Create<TEdit>(&form, "Edit1");
    const auto& runs = vcl::record::Runs();
    {
        const auto run = OpenRun("Button1Click");
        for (int pass = 1; pass <= 120; ++pass) {
            const vcl::record::Pass shown{vcl::source_location::current(), false};
            edit->SetText(std::to_string(pass));
            if (pass == 110) {
                const auto inner = OpenRun("Inner");
                edit->SetText("innen");
                edit->SetText(std::to_string(pass));
            }
        }
        edit->SetText("fertig");
    }
    const auto& outer = runs[runs.size() - 2];
    const auto& inner = runs.back();
    ASSERT_EQ(outer.handler, "Button1Click");
    ASSERT_EQ(inner.handler, "Inner");
    EXPECT_EQ(inner.Changes(), 2u);
    ASSERT_EQ(outer.rows.size(), 100 * 2 + 1 + 1 + 1);
    EXPECT_EQ(LogLine(outer.rows[200]), "... 20 passes left out ...");
    EXPECT_EQ(LogLine(outer.rows[201]), "Edit1.Text: \"120\" -> \"fertig\"");
    EXPECT_EQ(outer.rows[201].pass, 0u);
    EXPECT_FALSE(vcl::record::Tracing()) << "no run is open";
}

// A modal box lets another event through while a handler runs: that
// event's changes are its own, and the first handler's go on in its run.
TEST(EventRecord, ChangesGoToTheInnermostRun) {
    TForm form;
    auto* edit = form.Create<TEdit>(&form, "Edit1");
    const auto& runs = vcl::record::Runs();
    {
        const auto outer = OpenRun("Outer");
        edit->SetText("a");
        {
            const auto inner = OpenRun("Inner");
            edit->SetText("b");
        }
        edit->SetText("c");
    }
    const auto& outer = runs[runs.size() - 2];
    const auto& inner = runs.back();
    ASSERT_EQ(outer.handler, "Outer");
    ASSERT_EQ(inner.handler, "Inner");
    EXPECT_EQ(outer.Changes(), 2u);
    EXPECT_EQ(inner.Changes(), 1u);
    EXPECT_EQ(inner.rows.front().after.Head(), "b");
    EXPECT_TRUE(outer.ended);
    EXPECT_EQ(edit->Text(), "c");
}

TEST(EventRecord, ValuesKeepTheLengthAndTheBeginningOfAText) {
    const std::string head(30, 'A');
    const std::string tail(1'000'000, 'B');
    const auto value = vcl::record::Value::LongText(head, tail);
    EXPECT_EQ(value.Length(), 1'000'030u);
    EXPECT_EQ(value.Head(), head + std::string(10, 'B'));
    EXPECT_TRUE(value.Cut());
    EXPECT_EQ(vcl::trace::LogValue(value),
              "1000030 chars \"" + head + std::string(10, 'B') + "\"\u2026");
    EXPECT_FALSE(value.SurelySameAs(value)) << "a text longer than what is kept is never sure";
    EXPECT_TRUE(vcl::record::Value::Text("Hallo").SurelySameAs(vcl::record::Value::Text("Hallo")));
    EXPECT_FALSE(vcl::record::Value::Text("Hallo").SurelySameAs(vcl::record::Value::Text("Hallx")));
    EXPECT_FALSE(vcl::record::Value::Flag(true).SurelySameAs(vcl::record::Value::Flag(false)));
}

// Every kind with a caption records its change like any other property:
// the old and the new caption and the line that set it.
TEST(EventRecord, EveryCaptionChangeIsRecordedWithItsLine) {
    TForm form;
    auto* group = form.Create<TGroupBox>(&form, "GroupBox1");
    auto* label = form.Create<TStaticText>(&form, "StaticText1");
    auto* radio = form.Create<TRadioGroup>(&form, "RadioGroup1");
    auto* button = form.Create<TBitBtn>(&form, "BitBtn1");
    group->SetCaption("alt");
    label->SetCaption("alt");
    radio->SetCaption("alt");
    button->SetCaption("alt");
    struct CaptionSetter {
        const TControl* control;
        std::function<void()> set;
        std::uint_least32_t line;
    };
    const std::vector<CaptionSetter> setters = {
        {group, [&] { group->SetCaption("neu"); }, __LINE__},
        {label, [&] { label->SetCaption("neu"); }, __LINE__},
        {radio, [&] { radio->SetCaption("neu"); }, __LINE__},
        {button, [&] { button->SetCaption("neu"); }, __LINE__},
    };
    {
        const auto run = OpenRun("Button1Click");
        for (const CaptionSetter& setter : setters) {
            setter.set();
        }
    }
    std::vector<const Row*> changes;
    for (const Row& row : LastRun().rows) {
        if (row.IsChange()) {
            changes.push_back(&row);
        }
    }
    ASSERT_EQ(changes.size(), setters.size());
    for (std::size_t i = 0; i < setters.size(); ++i) {
        const std::string& name = setters[i].control->Name();
        SCOPED_TRACE(name);
        EXPECT_EQ(LogLine(*changes[i]), name + ".Caption: \"alt\" -> \"neu\"");
        EXPECT_EQ(changes[i]->where.line(), setters[i].line);
        const auto setBy = vcl::record::LastSetBy(setters[i].control, "Caption");
        ASSERT_TRUE(setBy.has_value());
        EXPECT_EQ(setBy->handler, "Button1Click");
    }
}

} // namespace
