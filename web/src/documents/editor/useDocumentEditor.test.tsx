import { act } from "@testing-library/react";
import { http, HttpResponse } from "msw";
import { describe, expect, it } from "vitest";
import { api, editorTestHarness, storedDocument } from "./testing/editorHarness";

const { server, serveWrites, open, loaded } = editorTestHarness();

describe("a document that fails to load", () => {
  const archived = { archived: { tier: "cold", id: "5", documentNumber: "INV-0005", documentDate: null } };
  it.each([
    {
      status: 404,
      body: {},
      error: "Could not load this document. It may have been removed.",
    },
    { status: 500, body: { error: "Database down." }, error: "Database down." },
    { status: 410, body: { error: "Gone." }, error: "Gone." },
    { status: 410, body: archived, error: null },
  ])("ends the loading with the failure of an answer $status", async ({ status, body, error }) => {
    server.use(http.get(api("/api/v1/documents/5"), () => HttpResponse.json(body, { status })));
    const harness = open("invoice", { documentId: "5" });
    await loaded(harness);
    if (error === null) {
      expect(harness.editor().archivedDocument).toMatchObject({ tier: "cold", documentNumber: "INV-0005" });
    } else {
      expect(harness.editor().documentError).toBe(error);
      expect(harness.editor().archivedDocument).toBeNull();
    }
  });
});

describe("issued documents", () => {
  it("changes nothing and sends nothing while the document is final", async () => {
    const sent = serveWrites();
    server.use(http.get(api("/api/v1/documents/5"), () => HttpResponse.json(storedDocument({ status: 2 }))));
    const harness = open("invoice", { documentId: "5" });
    await loaded(harness);
    expect(harness.editor().locked).toBe(true);
    await act(async () => {
      harness.editor().setLine(0, { description: "changed" });
      harness.editor().addLine();
      expect(await harness.editor().save()).toBeNull();
      await harness.editor().finalize();
    });
    expect(harness.editor().form.lines.map((line) => line.description)).toEqual(["Work"]);
    expect(sent).toEqual([]);

    act(() => harness.editor().markResetToConcept());
    expect(harness.editor().locked).toBe(false);
  });
});
