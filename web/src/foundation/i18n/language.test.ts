// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { i18next, setTaxTermVariables, translate } from "./i18n";
import {
  isLanguageManual,
  languageOfLocale,
  loadTranslations,
  onTranslationFailure,
  setLanguage,
  startInLanguage,
  startLanguage,
} from "./language";
import { getLanguageLabel } from "./languageLabel";

function answer(body: unknown, status = 200) {
  return new Response(JSON.stringify(body), { status, headers: { "Content-Type": "application/json" } });
}

describe("translations", () => {
  beforeEach(() => {
    localStorage.clear();
  });

  afterEach(async () => {
    await i18next.changeLanguage("en");
    setTaxTermVariables("Tax");
  });

  it("falls back to the English default and fills the brand and tax variables", () => {
    expect(translate("label.nothing_here", "{{siteName}} at {{siteEmailName}}: {{tax}}")).toBe(
      "Kestrane at kestrane.com: Tax",
    );
    expect(translate("label.raw", "<b>{{value}}</b>", { value: "&" })).toBe("<b>&</b>");
  });

  it("a text read again follows a new bundle, a new language and a new tax word", async () => {
    const read = () => translate("label.cached_probe", "Probe {{tax}}");
    expect([read(), read()]).toEqual(["Probe Tax", "Probe Tax"]);
    i18next.addResourceBundle("en", "messages", { "label.cached_probe": "Sample {{tax}}" }, true, true);
    expect(read()).toBe("Sample Tax");
    setTaxTermVariables("GST");
    expect(read()).toBe("Sample GST");
    i18next.addResourceBundle("nl", "messages", { "label.cached_probe": "Monster {{tax}}" }, true, true);
    await i18next.changeLanguage("nl");
    expect(read()).toBe("Monster GST");
    i18next.removeResourceBundle("nl", "messages");
    expect(read()).toBe("Sample GST");
    i18next.removeResourceBundle("en", "messages");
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

describe("choosing the language", () => {
  beforeEach(() => {
    localStorage.clear();
  });

  afterEach(async () => {
    await i18next.changeLanguage("en");
  });

  it.each([
    ["the stored language", "fr_CA", "nl-BE", "fr_CA"],
    ["the browser's language", null, "nl-BE", "nl_BE"],
    ["English without either", null, "", "en"],
    ["English for the C locale", null, "C", "en"],
    ["English for a stored C locale", "C", "nl-BE", "en"],
  ])("starts in %s", (_case, stored, browser, language) => {
    if (stored) localStorage.setItem("qv_lang", stored);
    vi.spyOn(navigator, "language", "get").mockReturnValue(browser);
    expect(startLanguage()).toBe(language);
  });

  it("stores the language once its request settled, failed or not", async () => {
    let answerWith: (response: Response) => void = () => undefined;
    vi.stubGlobal(
      "fetch",
      vi.fn(() => new Promise<Response>((resolve) => (answerWith = resolve))),
    );
    const switching = setLanguage("nl_BE");
    await Promise.resolve();
    expect(localStorage.getItem("qv_lang")).toBeNull();
    answerWith(answer({}, 404));
    await switching;
    expect(localStorage.getItem("qv_lang")).toBe("nl_BE");
    expect(i18next.language).toBe("nl_BE");
    expect(isLanguageManual()).toBe(false);
  });

  it("starts in its language at once; the bundle, when it comes, switches the texts and is stored", async () => {
    let answerWith: (response: Response) => void = () => undefined;
    vi.stubGlobal(
      "fetch",
      vi.fn(() => new Promise<Response>((resolve) => (answerWith = resolve))),
    );
    const announced: string[] = [];
    const listen = (language: string) => announced.push(language);
    i18next.on("languageChanged", listen);
    try {
      const starting = startInLanguage("da_DK");
      // Drawn in it from the first frame, so nothing is drawn afresh when the bundle comes.
      expect(i18next.language).toBe("da_DK");
      expect(announced).toEqual(["da_DK"]);
      expect(translate("label.start_text", "Start")).toBe("Start");
      answerWith(answer({ messages: { "label.start_text": "Begynd" } }));
      await starting;
      expect(announced).toEqual(["da_DK", "da_DK"]);
      expect(translate("label.start_text", "Start")).toBe("Begynd");
      expect(localStorage.getItem("qv_lang")).toBe("da_DK");
      expect(isLanguageManual()).toBe(false);
    } finally {
      i18next.off("languageChanged", listen);
    }
  });

  it("remembers a choice by hand, and an empty code means English", async () => {
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => answer({ messages: {} })),
    );
    await setLanguage("", true);
    expect(localStorage.getItem("qv_lang")).toBe("en");
    expect(isLanguageManual()).toBe(true);
  });

  it("fills the tax word into every text", () => {
    setTaxTermVariables("GST");
    expect(translate("label.tax_number", "{{tax}} number ({{term}})")).toBe("GST number (GST)");
    setTaxTermVariables("Tax");
  });
});

describe("languageOfLocale", () => {
  it.each([
    ["de-DE", "de_DE"],
    ["de_DE.UTF-8", "de_DE"],
    ["nl", "nl"],
    ["hi_IN", "hi_IN"],
    ["sr_RS@latin", "sr_RS"],
    ["C", "en"],
    ["C.UTF-8", "en"],
    ["POSIX", "en"],
    ["", "en"],
    ["not a locale", "en"],
  ])("%j is %j", (locale, language) => {
    expect(languageOfLocale(locale)).toBe(language);
  });
});

describe("the host page's language", () => {
  afterEach(async () => {
    await i18next.changeLanguage("en");
  });

  it.each([
    ["nl_BE", "nl-BE", "ltr"],
    ["ar", "ar", "rtl"],
    ["he_IL", "he-IL", "rtl"],
    ["en", "en", "ltr"],
  ])("follows a switch to %s", async (language, lang, dir) => {
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => answer({ messages: {} })),
    );
    await setLanguage(language);
    expect(document.documentElement.lang).toBe(lang);
    expect(document.documentElement.dir).toBe(dir);
  });
});

describe("a bundle that fails to load", () => {
  afterEach(async () => {
    await i18next.changeLanguage("en");
  });

  it("is reported once per language, also when it failed before anyone listened", async () => {
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => answer({}, 503)),
    );
    await loadTranslations("pt_BR");
    const heard: string[] = [];
    const stop = onTranslationFailure((language) => heard.push(language));
    await loadTranslations("pt_BR");
    await loadTranslations("sv");
    await loadTranslations("sv");
    await loadTranslations("en");
    stop();
    // Earlier cases in this file left failures of their own languages waiting too.
    expect(heard.filter((language) => language === "pt_BR" || language === "sv")).toEqual(["pt_BR", "sv"]);
  });
});

describe("getLanguageLabel", () => {
  it.each([
    ["de_DE", undefined, "Deutsch (Deutschland)"],
    ["nl", "label.dutch", "Nederlands"],
    ["nl", "Dutch (as the company writes it)", "Dutch (as the company writes it)"],
    ["xx_QQ", undefined, "xx_QQ"],
    ["not a code!", undefined, "not a code!"],
  ])("%s with label %j is %j", (code, label, text) => {
    expect(getLanguageLabel(code, label)).toBe(text);
  });
});
