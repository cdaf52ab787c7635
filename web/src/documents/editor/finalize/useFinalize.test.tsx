import { act, waitFor } from "@testing-library/react";
import { http, HttpResponse } from "msw";
import { describe, expect, it } from "vitest";
import { api, editorTestHarness, storedDocument } from "../testing/editorHarness";

const { server, serveWrites, open, loaded } = editorTestHarness();

describe("finalizing", () => {
  it("sends nothing for a document without a customer", async () => {
    const sent = serveWrites();
    const harness = open("invoice");
    await loaded(harness);
    await act(async () => {
      await harness.editor().finalize();
    });
    expect(harness.editor().finalizeError).toBe("A customer or supplier is required to save.");
    expect(sent).toEqual([]);
  });

  it("saves, issues and opens the edit address with the follow-up", async () => {
    const sent = serveWrites();
    server.use(http.get(api("/api/v1/documents/5"), () => HttpResponse.json(storedDocument())));
    const harness = open("invoice", { documentId: "5" });
    await loaded(harness);
    act(() => harness.editor().setField("tags", "x"));
    await act(async () => {
      await harness.editor().finalize("print");
    });
    expect(sent.map((entry) => `${entry.method} ${entry.path}`)).toEqual([
      "PUT /api/v1/documents/5",
      "POST /api/v1/documents/5/finalize",
    ]);
    expect(harness.router.state.location.href).toBe("/documents/invoice/edit/5?then=print");
  });

  it("returns to the bank statement of the transaction a document was started from", async () => {
    serveWrites();
    server.use(
      http.get(api("/api/v1/bank-statement-lines/71/document-prefill"), () =>
        HttpResponse.json({
          accountId: "1",
          accountName: "Acme",
          date: "2026-11-28",
          description: "Workshop",
          amount: 250,
          bankStatementId: "7",
        }),
      ),
    );
    const harness = open("invoice", { bankStatementLineId: "71" });
    await waitFor(() => expect(harness.editor().form.accountId).toBe("1"));
    expect(harness.editor().form.lines).toMatchObject([{ description: "Workshop", priceUnit: "250.00" }]);
    await act(async () => {
      await harness.editor().finalize();
    });
    expect(harness.router.state.location.pathname).toBe("/finance/bank-statements/7");
  });
});
