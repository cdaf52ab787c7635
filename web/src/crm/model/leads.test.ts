import { describe, expect, it } from "vitest";
import {
  emptyLeadForm,
  leadFilterOptions,
  leadPayload,
  scoreReasonText,
  scoreTooltip,
  type LeadForm,
} from "./leads";
import type { Translate } from "./translate";

// The default texts with their placeholders filled, as the translation does without a catalogue.
const t: Translate = (_key, text, values = {}) =>
  text.replace(/\{\{(\w+)\}\}/g, (_match, name: string) => String(values[name] ?? ""));

describe("scoreReasonText", () => {
  it.each([
    [{ rule: "email", points: 20, detail: null }, "Has an e-mail address"],
    [{ rule: "source", points: 15, detail: "web" }, "Source: web"],
    [{ rule: "returned", points: 10, detail: "3" }, "Came back — 3 arrivals"],
    [{ rule: "status", points: 5, detail: "working" }, "Status: working"],
    [{ rule: "recent", points: 15, detail: "0" }, "Arrived today"],
    [{ rule: "recent", points: 10, detail: "5" }, "Last arrived 5 days ago"],
    [{ rule: "birthday_bonus", points: 3, detail: "x" }, "birthday_bonus"],
  ])("%j reads %s", (reason, text) => {
    expect(scoreReasonText(reason, t)).toBe(text);
  });
});

describe("scoreTooltip", () => {
  it.each([
    [
      { scorePinned: true, scoreReasons: [{ rule: "email", points: 20, detail: null }] },
      "Set by hand — the engine leaves it alone.",
    ],
    [{ scorePinned: false, scoreReasons: [] }, "Nothing has earned points yet."],
    [
      {
        scorePinned: false,
        scoreReasons: [
          { rule: "email", points: 20, detail: null },
          { rule: "recent", points: 15, detail: "0" },
        ],
      },
      "+20 Has an e-mail address\n+15 Arrived today",
    ],
  ])("%j", (lead, text) => {
    expect(scoreTooltip(lead, t)).toBe(text);
  });
});

it("shows each status's count in the filter, 0 for one the counts leave out", () => {
  expect(leadFilterOptions({ new: 4, converted: 2 }, t).map((option) => option.label)).toEqual([
    "Open",
    "new (4)",
    "working (0)",
    "qualified (0)",
    "unqualified (0)",
    "converted (2)",
    "All",
  ]);
});

describe("leadPayload", () => {
  const form: LeadForm = { ...emptyLeadForm, id: "7", firstName: " Ana ", email: "ana@x.example" };
  it.each([
    [{ scorePinned: true, score: "" }, { score: 0 }, "scoreAuto"],
    [{ scorePinned: true, score: "72" }, { score: 72 }, "scoreAuto"],
    [{ scorePinned: false, score: "72" }, { scoreAuto: true }, "score"],
  ])("%j sends %j and no %s", (change, sent, absent) => {
    const payload = leadPayload({ ...form, ...change });
    expect(payload).toMatchObject({ ...sent, firstName: "Ana", lastName: null });
    expect(payload).not.toHaveProperty(absent);
    expect(payload).not.toHaveProperty("scorePinned");
  });
});
