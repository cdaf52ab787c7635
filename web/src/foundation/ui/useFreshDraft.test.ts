// @vitest-environment jsdom
import { act, renderHook } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { useFreshDraft } from "./useFreshDraft";

type Settings = { currency: string; days: string };
const loaded: Settings = { currency: "EUR", days: "14" };

function renderDraft(first: Settings) {
  return renderHook(({ answer }) => useFreshDraft(answer), { initialProps: { answer: first } });
}

describe("useFreshDraft", () => {
  it("takes a fresh answer while nothing was changed (another card saved the record)", () => {
    const view = renderDraft(loaded);
    view.rerender({ answer: { currency: "USD", days: "14" } });
    expect(view.result.current.draft).toEqual({ currency: "USD", days: "14" });
    expect(view.result.current.changed).toBe(false);
  });

  it("keeps what is being typed through a refetch", () => {
    const view = renderDraft(loaded);
    act(() => view.result.current.setDraft((draft) => ({ ...draft, days: "30" })));
    view.rerender({ answer: { currency: "USD", days: "14" } });
    expect(view.result.current.draft).toEqual({ currency: "EUR", days: "30" });
    expect(view.result.current.changed).toBe(true);
  });

  it("after a save, the saved values are the baseline and a later answer is taken again", () => {
    const view = renderDraft(loaded);
    const sent = { currency: "EUR", days: "30" };
    act(() => view.result.current.setDraft(sent));
    act(() => view.result.current.markSaved(sent));
    expect(view.result.current.changed).toBe(false);
    view.rerender({ answer: sent });
    view.rerender({ answer: { currency: "GBP", days: "30" } });
    expect(view.result.current.draft).toEqual({ currency: "GBP", days: "30" });
  });

  it("an equal answer with a new identity changes nothing", () => {
    const view = renderDraft(loaded);
    act(() => view.result.current.setDraft((draft) => ({ ...draft, currency: "CHF" })));
    view.rerender({ answer: { ...loaded } });
    expect(view.result.current.draft.currency).toBe("CHF");
  });
});
