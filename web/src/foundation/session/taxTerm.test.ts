// @vitest-environment jsdom
import { act, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setTaxTermVariables, translate } from "../i18n/i18n";
import { refreshTaxTerm, useTaxTerm } from "../format/taxTerm";
import { resetMeCache } from "./currentUser";

const user = { email: "ann@example.com", registerConfirmed: true, hasCompany: true };

/** The service answers GET /api/v1/me with the user plus these fields. */
function serviceUser(fields: Record<string, unknown>) {
  const fetchMock = vi.fn(async () => Response.json({ ...user, ...fields }));
  vi.stubGlobal("fetch", fetchMock);
  return fetchMock;
}

beforeEach(() => {
  localStorage.setItem("qv_jwt", "session-token");
  resetMeCache();
});

afterEach(() => {
  vi.unstubAllGlobals();
  localStorage.clear();
  setTaxTermVariables("Tax");
});

describe("useTaxTerm with the session's user", () => {
  it("keeps the defaults until the user has a tax term", async () => {
    const fetchMock = serviceUser({ taxTerm: "" });
    const { result } = renderHook(() => useTaxTerm());
    await waitFor(() => expect(fetchMock).toHaveBeenCalled());
    await act(async () => {});
    expect(result.current).toEqual({ term: "VAT", regime: "vat_eu", country: null });
    expect(translate("label.tax_amount_test", "{{tax}} amount")).toBe("Tax amount");
  });

  it("switches to the company's word and fills the text variables", async () => {
    serviceUser({ taxTerm: "GST", taxRegime: "gst_in", countryCode: "IN" });
    const { result } = renderHook(() => useTaxTerm());
    await waitFor(() => expect(result.current).toEqual({ term: "GST", regime: "gst_in", country: "IN" }));
    expect(translate("label.tax_amount_test", "{{tax}} amount")).toBe("GST amount");
  });

  it("defaults the regime when the user has none", async () => {
    serviceUser({ taxTerm: "Sales tax", taxRegime: null });
    const { result } = renderHook(() => useTaxTerm());
    await waitFor(() => expect(result.current.term).toBe("Sales tax"));
    expect(result.current.regime).toBe("vat_eu");
  });

  it("reads the signed-in user once for every mounted reader", async () => {
    const fetchMock = serviceUser({ taxTerm: "GST" });
    const first = renderHook(() => useTaxTerm());
    const second = renderHook(() => useTaxTerm());
    await waitFor(() => expect(second.result.current.term).toBe("GST"));
    expect(first.result.current.term).toBe("GST");
    expect(fetchMock).toHaveBeenCalledTimes(1);
    const [url, init] = fetchMock.mock.calls[0] as unknown as [string, RequestInit];
    expect(url).toMatch(/\/api\/v1\/me$/);
    expect(init.headers).toMatchObject({ Authorization: "Bearer session-token" });
  });

  it("reads the company's word again when asked to, as after a regime switch", async () => {
    serviceUser({ taxTerm: "VAT", taxRegime: "vat_eu", countryCode: "NL" });
    const { result } = renderHook(() => useTaxTerm());
    await waitFor(() => expect(result.current.country).toBe("NL"));
    serviceUser({ taxTerm: "GST", taxRegime: "gst_in", countryCode: "IN" });
    resetMeCache();
    act(() => refreshTaxTerm());
    await waitFor(() => expect(result.current).toEqual({ term: "GST", regime: "gst_in", country: "IN" }));
  });

  it("keeps the defaults without a session and asks nothing", async () => {
    localStorage.clear();
    const fetchMock = serviceUser({ taxTerm: "GST" });
    const { result } = renderHook(() => useTaxTerm());
    await act(async () => {});
    expect(result.current.term).toBe("VAT");
    expect(fetchMock).not.toHaveBeenCalled();
  });
});
