// @vitest-environment jsdom
import { beforeEach, describe, expect, it, vi } from "vitest";
import { getUserSettings, loadUserSettings, resetUserSettings } from "./userSettings";

const json = (body: unknown, status = 200) => new Response(JSON.stringify(body), { status });
const answer = {
  values: { dateFormat: "m/d/Y", rowsPerTable: 50, areYouSureDisabled: true },
  formatting: { dateFormat: "d-m-Y", separatorDecimal: "," },
  options: { languages: [] },
};

beforeEach(() => {
  localStorage.clear();
  localStorage.setItem("qv_jwt", "t1");
  resetUserSettings();
});

describe("user settings", () => {
  it("merges the formatting over the preferences and keeps them", async () => {
    const fetchMock = vi.fn(async () => json(answer));
    vi.stubGlobal("fetch", fetchMock);
    expect(getUserSettings()).toBeNull();
    const loaded = await loadUserSettings();
    expect(loaded).toEqual({
      dateFormat: "d-m-Y",
      rowsPerTable: 50,
      areYouSureDisabled: true,
      separatorDecimal: ",",
    });
    expect(getUserSettings()).toBe(loaded);
    await loadUserSettings();
    expect(fetchMock).toHaveBeenCalledTimes(1);
    await loadUserSettings(true);
    expect(fetchMock).toHaveBeenCalledTimes(2);
  });

  it.each([
    ["a 503 answer", () => json({ message: "busy" }, 503)],
    ["a network failure", () => Promise.reject(new TypeError("offline"))],
    ["an unreadable answer", () => new Response("<html>")],
  ])("does not keep the failure after %s: the next reader asks again", async (_case, failure) => {
    const fetchMock = vi.fn().mockImplementationOnce(failure).mockResolvedValueOnce(json(answer));
    vi.stubGlobal("fetch", fetchMock);
    expect(await loadUserSettings()).toBeNull();
    expect(getUserSettings()).toBeNull();
    expect(await loadUserSettings()).toMatchObject({ dateFormat: "d-m-Y" });
    expect(getUserSettings()).toMatchObject({ dateFormat: "d-m-Y" });
    expect(fetchMock).toHaveBeenCalledTimes(2);
  });

  it("lets a forced reload win over one still pending", async () => {
    let first: (response: Response) => void = () => undefined;
    const fetchMock = vi
      .fn()
      .mockImplementationOnce(() => new Promise<Response>((resolve) => (first = resolve)))
      .mockResolvedValueOnce(json({ values: { dateFormat: "Y-m-d" }, formatting: {} }));
    vi.stubGlobal("fetch", fetchMock);
    const stale = loadUserSettings();
    await loadUserSettings(true);
    first(json(answer));
    await stale;
    expect(getUserSettings()).toEqual({ dateFormat: "Y-m-d" });
  });
});
