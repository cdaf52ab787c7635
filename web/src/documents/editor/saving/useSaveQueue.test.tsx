import { act } from "@testing-library/react";
import { delay, http, HttpResponse } from "msw";
import { describe, expect, it, vi } from "vitest";
import { api, editorTestHarness, storedDocument } from "../testing/editorHarness";

const { server, serveWrites, open, loaded } = editorTestHarness();

describe("saving", () => {
  it("creates a new document once when two saves are asked for at once, then sends the latest form", async () => {
    const sent = serveWrites(async () => {
      await delay(50);
      return HttpResponse.json({ documentNumber: "" });
    });
    const harness = open("invoice");
    await loaded(harness);
    await act(async () => {
      const first = harness.editor().save();
      harness.editor().setField("tags", "late, change");
      const second = harness.editor().save();
      await Promise.all([first, second]);
    });
    expect(sent.map((entry) => entry.method)).toEqual(["POST", "PUT", "PUT"]);
    expect(sent[2]?.body?.tags).toEqual(["late", "change"]);
    expect(harness.editor().documentId).toBe("77");
    expect(harness.editor().isDirty).toBe(false);
  });

  it("keeps the new id and the changes when the first write fails, and only writes on the next save", async () => {
    const sent = serveWrites((count) =>
      count === 1 ? HttpResponse.json({ message: "Disk full" }, { status: 500 }) : HttpResponse.json({}),
    );
    const harness = open("invoice");
    await loaded(harness);
    await act(async () => {
      await harness.editor().save();
    });
    expect(harness.editor()).toMatchObject({ documentId: "77", isDirty: true, saveError: "Disk full" });
    await act(async () => {
      await harness.editor().save();
    });
    expect(sent.map((entry) => `${entry.method} ${entry.path}`)).toEqual([
      "POST /api/v1/documents",
      "PUT /api/v1/documents/77",
      "PUT /api/v1/documents/77",
    ]);
    expect(harness.editor().saveError).toBeNull();
  });

  it("remembers the account's terms after a save", async () => {
    serveWrites();
    server.use(
      http.get(api("/api/v1/documents/5"), () => HttpResponse.json(storedDocument({ paymentTermId: "2" }))),
    );
    const harness = open("invoice", { documentId: "5" });
    await loaded(harness);
    act(() => harness.editor().setField("language", "nl"));
    await act(async () => {
      await harness.editor().save();
    });
    expect(JSON.parse(window.localStorage.getItem("qv_doc_defaults_1") ?? "{}")).toEqual({
      paymentTermId: "2",
      deliveryTermId: null,
      documentTermId: null,
      currency: "",
      language: "nl",
    });
  });
});

describe("saving by itself", () => {
  it("saves a changed draft after a minute, without a notice, and leaves an unchanged one alone", async () => {
    // Only the minute's interval is faked: the service's answers keep their own timers.
    vi.useFakeTimers({ toFake: ["setInterval", "clearInterval"] });
    try {
      const sent = serveWrites();
      server.use(http.get(api("/api/v1/documents/5"), () => HttpResponse.json(storedDocument())));
      const harness = open("invoice", { documentId: "5" });
      await vi.waitFor(() => expect(harness.editor().isLoading).toBe(false));
      act(() => vi.advanceTimersByTime(60_000));
      expect(sent).toEqual([]);

      act(() => harness.editor().setField("tags", "late"));
      act(() => vi.advanceTimersByTime(60_000));
      await vi.waitFor(() => expect(harness.editor().isDirty).toBe(false));
      expect(sent.map((entry) => `${entry.method} ${entry.path}`)).toEqual(["PUT /api/v1/documents/5"]);
      expect(sent[0]?.body?.tags).toEqual(["late"]);
      expect(document.body.textContent).not.toContain("Draft saved");
    } finally {
      vi.useRealTimers();
    }
  });
});
