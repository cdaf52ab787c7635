import { act, waitFor } from "@testing-library/react";
import { delay, http, HttpResponse } from "msw";
import { describe, expect, it } from "vitest";
import { computeDocumentTotals } from "../../money/money";
import { api, editorTestHarness } from "../testing/editorHarness";

const { server, serveWrites, open } = editorTestHarness();

describe("prefilled lines", () => {
  it("hours invoiced from timesheets carry their tax code's rate into the totals and the saved amounts", async () => {
    server.use(
      http.get(api("/api/v1/documents/form-config"), async () => {
        // The configuration arrives after the timesheet lines.
        await delay(50);
        return HttpResponse.json({
          documentTypeLabel: "Invoice",
          documentDesigns: [],
          taxCodes: [{ id: 4, label: "21% standard", percentage: "21" }],
        });
      }),
      http.get(api("/api/v1/timesheet-invoice/prefill"), () =>
        HttpResponse.json({
          account: { id: "1", name: "Acme" },
          lines: [{ description: "Design work", quantity: 2, priceUnit: 50, taxCodeId: 4 }],
        }),
      ),
    );
    const sent = serveWrites();
    const harness = open("invoice", {
      from: "timesheets",
      relatedId: "1",
      timesheetInvoice: { timesheetIds: "3,4", grouping: "task" },
    });
    await waitFor(() => expect(harness.editor().form.lines[0]?.description).toBe("Design work"));
    await waitFor(() => expect(computeDocumentTotals(harness.editor().form).taxAmount).toBe(21));
    expect(harness.editor().form.lines[0]?.taxPercentage).toBe(21);
    expect(computeDocumentTotals(harness.editor().form).total).toBe(121);
    await act(async () => {
      await harness.editor().save();
    });
    expect(sent.find((write) => write.method === "PUT")?.body).toMatchObject({
      lines: [{ amountTotalExclTax: 100, amountTax: 21 }],
    });
  });
});
