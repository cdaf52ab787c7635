import { afterEach, describe, expect, it, vi } from "vitest";
import { i18next, translate } from "./i18n";
import { loadTranslations, setLanguage } from "./language";

function answer(body: unknown, status = 200) {
  return new Response(JSON.stringify(body), { status, headers: { "Content-Type": "application/json" } });
}

describe("translations", () => {
  afterEach(async () => {
    await i18next.changeLanguage("en");
  });

  it("falls back to the English default and fills the brand and tax variables", () => {
    expect(translate("label.nothing_here", "{{siteName}} at {{siteEmailName}}: {{tax}}")).toBe(
      "Kestrane at kestrane.com: Tax",
    );
    expect(translate("label.raw", "<b>{{value}}</b>", { value: "&" })).toBe("<b>&</b>");
  });

  it("adds the namespaces a bundle holds and switches language", async () => {
    const fetchMock = vi.fn(async (_url: string) =>
      answer({
        messages: { "label.save": "Opslaan" },
        flash: { "flash.saved": "Opgeslagen" },
        other: { x: "y" },
      }),
    );
    vi.stubGlobal("fetch", fetchMock);
    await setLanguage("nl");
    expect(fetchMock).toHaveBeenCalledWith(expect.stringMatching(/\/api\/v1\/i18n\/nl$/));
    expect(translate("label.save", "Save")).toBe("Opslaan");
    expect(i18next.t("flash.saved", { ns: "flash" })).toBe("Opgeslagen");
    expect(i18next.hasResourceBundle("nl", "validators")).toBe(false);
  });

  it("asks again after a failed load and keeps the defaults meanwhile", async () => {
    const fetchMock = vi
      .fn()
      .mockResolvedValueOnce(answer({}, 503))
      .mockResolvedValueOnce(answer({ messages: { "label.save": "Speichern" } }));
    vi.stubGlobal("fetch", fetchMock);
    await setLanguage("de_DE");
    expect(translate("label.save", "Save")).toBe("Save");
    await loadTranslations("de_DE");
    expect(fetchMock).toHaveBeenCalledTimes(2);
    expect(translate("label.save", "Save")).toBe("Speichern");
  });

  it("requests a language once while it loads", async () => {
    const fetchMock = vi.fn(async () => answer({ messages: {} }));
    vi.stubGlobal("fetch", fetchMock);
    await Promise.all([loadTranslations("fr"), loadTranslations("fr")]);
    await loadTranslations("");
    expect(fetchMock).toHaveBeenCalledTimes(1);
  });
});
