import { useState } from "react";
import { useTranslation } from "react-i18next";
import { toApiUrl } from "../../api/apiOrigin";
import { setLanguage } from "../../i18n/language";

export type LanguageOption = { value: string; label: string };

let knownLanguages: LanguageOption[] | null = null;
let loading: Promise<LanguageOption[]> | null = null;

/** The languages the service offers, asked once per page with a plain request; errors give none. */
function loadLanguages(): Promise<LanguageOption[]> {
  if (knownLanguages) return Promise.resolve(knownLanguages);
  loading ??= fetch(toApiUrl("/api/v1/register-options"), { headers: { Accept: "application/json" } })
    .then(async (response) => {
      if (!response.ok) return [];
      const body = (await response.json()) as { languages?: LanguageOption[] };
      const languages = Array.isArray(body.languages) ? body.languages : [];
      if (languages.length > 0) knownLanguages = languages;
      return languages;
    })
    .catch(() => [])
    .finally(() => {
      loading = null;
    });
  return loading;
}

/** "nl_BE" shows as NL. */
export function languageCodeLabel(code: string | undefined): string {
  const base = (code ?? "").split(/[_-]/)[0] ?? "";
  return (base === "" ? "en" : base).toUpperCase();
}

export type LanguagePickerProps = {
  className?: string;
};

export function LanguagePicker({ className }: LanguagePickerProps) {
  const { t, i18n } = useTranslation();
  const [open, setOpen] = useState(false);
  const [languages, setLanguages] = useState<LanguageOption[] | null>(knownLanguages);
  const current = i18n.language;
  const currentLabel = languages?.find((language) => language.value === current)?.label;

  const toggle = () => {
    const opening = !open;
    setOpen(opening);
    if (opening && languages === null) void loadLanguages().then(setLanguages);
  };
  const choose = (code: string) => {
    setOpen(false);
    if (code !== current) void setLanguage(code, true);
  };

  return (
    <div className={["lang-switcher", className].filter(Boolean).join(" ")}>
      <button
        type="button"
        className={["lang-trigger", open && "open"].filter(Boolean).join(" ")}
        title={currentLabel ?? t("label.language", { defaultValue: "Language" })}
        aria-haspopup="listbox"
        aria-expanded={open}
        onClick={toggle}
      >
        <i className="fa-solid fa-globe" aria-hidden="true" />
        <span>{languageCodeLabel(current)}</span>
        <i className="fa-solid fa-caret-down" aria-hidden="true" />
      </button>
      {open && (
        <>
          <div className="app-panel-catcher lang-overlay" onClick={() => setOpen(false)} />
          <div
            className="app-panel lang-panel"
            role="listbox"
            aria-label={t("label.language", { defaultValue: "Language" })}
          >
            {languages === null ? (
              <div className="lang-status">
                <span className="spinner-border spinner-border-sm" aria-hidden="true" />
                {t("label.loading", { defaultValue: "Loading…" })}
              </div>
            ) : languages.length === 0 ? (
              <div className="lang-status">{t("label.no_results", { defaultValue: "No results" })}</div>
            ) : (
              languages.map((language) => (
                <button
                  type="button"
                  role="option"
                  aria-selected={language.value === current}
                  className="lang-option"
                  key={language.value}
                  onClick={() => choose(language.value)}
                >
                  <span className="lang-code">{languageCodeLabel(language.value)}</span>
                  <span className="lang-label">{language.label}</span>
                  {language.value === current && <i className="fa-solid fa-check" aria-hidden="true" />}
                </button>
              ))
            )}
          </div>
        </>
      )}
    </div>
  );
}
