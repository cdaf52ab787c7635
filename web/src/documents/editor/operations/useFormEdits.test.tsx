import { act, waitFor } from "@testing-library/react";
import { delay, http, HttpResponse } from "msw";
import { describe, expect, it } from "vitest";
import { api, editorTestHarness } from "../testing/editorHarness";

const { server, open, loaded } = editorTestHarness();

describe("field rules", () => {
  it("applies an account's price list only while that account is still chosen", async () => {
    server.use(
      http.get(api("/api/v1/documents/account-price-list"), async ({ request }) => {
        const accountId = new URL(request.url).searchParams.get("accountId");
        if (accountId === "1") {
          await delay(100);
          return HttpResponse.json({ priceListId: "1", priceListName: "Wholesale", discount: 10 });
        }
        return HttpResponse.json({ priceListId: null });
      }),
    );
    const harness = open("invoice");
    await loaded(harness);
    act(() => {
      harness.editor().setLine(0, { productId: "p", priceUnit: "50.00" });
      harness.editor().setField("accountId", "1");
      harness.editor().setField("accountId", "3");
    });
    await act(() => delay(250));
    expect(harness.editor().form.lines[0]?.priceUnit).toBe("50.00");
    expect(harness.editor().priceListToast).toBeNull();

    act(() => harness.editor().setField("accountId", "1"));
    await waitFor(() => expect(harness.editor().priceListToast).toBe("Wholesale"));
    expect(harness.editor().form.lines[0]?.priceUnit).toBe("45.00");
    expect(harness.editor().form.priceListId).toBe("1");
  });
});
