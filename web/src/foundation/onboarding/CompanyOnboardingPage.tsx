import { useNavigate } from "@tanstack/react-router";
import { useEffect, useMemo, useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { toApiUrl } from "../api/apiOrigin";
import { apiFetch } from "../api/apiFetch";
import { getLanguageLabel } from "../i18n/languageLabel";
import { setLanguage } from "../i18n/language";
import { getRegimeProfile } from "../table/regimeProfile";
import { AddressEditor } from "../ui/AddressEditor";
import { useAddressFormat } from "../ui/addressApi";
import { isFieldRequired, type AddressField } from "../ui/addressFormat";
import { Alert } from "../ui/Badge";
import { Button } from "../ui/Button";
import { FormField } from "../ui/FormField";
import { Input } from "../ui/Input";
import { Select } from "../ui/Select";
import { AuthLayout } from "../auth/AuthLayout";
import { fetchMe } from "../session/currentUser";
import { fetchRegisterOptions, type RegisterOptions } from "../auth/registerOptions";
import { placeFieldErrors } from "../auth/registrationRules";
import { SignedInAs } from "../frame/user/SignedInAs";
import { describeTaxSetup } from "./taxSetup";

type CompanyForm = {
  companyName: string;
  countryCode: string;
  currency: string;
  language: string;
  taxNumber: string;
  secondaryNumber: string;
  pan: string;
  tan: string;
  legalForm: string;
  industry: string;
  state: string;
  billingStreet: string;
  billingPostalCode: string;
  billingCity: string;
};

const emptyForm: CompanyForm = {
  companyName: "",
  countryCode: "",
  currency: "",
  language: "",
  taxNumber: "",
  secondaryNumber: "",
  pan: "",
  tan: "",
  legalForm: "",
  industry: "",
  state: "",
  billingStreet: "",
  billingPostalCode: "",
  billingCity: "",
};

const shownErrorFields = ["companyName", "state", "pan", "tan"];

async function loadStateRates(country: string): Promise<Record<string, number>> {
  if (country === "") return {};
  try {
    const response = await fetch(toApiUrl(`/api/v1/register/states?country=${encodeURIComponent(country)}`), {
      headers: { Accept: "application/json" },
    });
    if (!response.ok) return {};
    const answer = (await response.json()) as { stateTaxRates?: Record<string, number> };
    return answer.stateTaxRates ?? {};
  } catch {
    return {};
  }
}

/** `/onboarding/company`: creates the user's first company with the tax setup of its country. */
export function CompanyOnboardingPage() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const [options, setOptions] = useState<RegisterOptions>({});
  const [form, setForm] = useState<CompanyForm>(emptyForm);
  const [picked, setPicked] = useState({ currency: false, language: false });
  const [stateRates, setStateRates] = useState<Record<string, number>>({});
  const [errors, setErrors] = useState<Record<string, string>>({});
  const [general, setGeneral] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);

  const applyCountry = (country: string, loaded: RegisterOptions, hand: typeof picked) => {
    const defaults = loaded.countryDefaults?.[country];
    setForm((current) => ({
      ...current,
      countryCode: country,
      state: "",
      currency: !hand.currency && defaults?.currency ? defaults.currency : current.currency,
      language: !hand.language && defaults?.language ? defaults.language : current.language,
    }));
    void loadStateRates(country).then(setStateRates);
  };

  useEffect(() => {
    let active = true;
    fetchRegisterOptions()
      .catch(() => ({}) as RegisterOptions)
      .then((loaded) => {
        if (!active) return;
        setOptions(loaded);
        applyCountry(loaded.lockedCountry ?? loaded.defaultCountry ?? "", loaded, {
          currency: false,
          language: false,
        });
      });
    return () => {
      active = false;
    };
    // The options load once when the page opens.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const country = form.countryCode.toUpperCase();
  const system = options.taxSystems?.[country];
  const profile = getRegimeProfile(system?.regime ?? "vat_eu");
  const countryName =
    options.countries?.find((item) => item.value.toUpperCase() === country)?.label ?? country;
  const stateRequired = options.stateRequiredCountries?.includes(country) ?? false;
  const { format: addressFormat } = useAddressFormat(form.countryCode);
  const panel = describeTaxSetup(system, countryName, form.state, stateRates);
  const countryChoices = useMemo(
    () => (options.countries ?? []).map(({ value, label }) => ({ value, label })),
    [options],
  );
  const set = (field: keyof CompanyForm, value: string) =>
    setForm((current) => ({ ...current, [field]: value }));
  const optional = (label: string) => `${label} (${t("common.optional", { defaultValue: "optional" })})`;
  const choice = (list: Array<{ value: string; label: string }> | undefined, value: string) =>
    list?.find((item) => item.value === value) ?? null;

  const addressChange = (field: AddressField, value: string) => {
    const map: Partial<Record<AddressField, keyof CompanyForm>> = {
      street: "billingStreet",
      postalCode: "billingPostalCode",
      city: "billingCity",
      state: "state",
    };
    const target = map[field];
    if (target) set(target, value);
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setErrors({});
    setGeneral(null);
    // Every check runs, so that one submit shows every field that still needs filling in.
    const missing: Record<string, string> = {};
    if (form.companyName.trim() === "") {
      missing.companyName = t("onboarding.company.name_required", {
        defaultValue: "Company name is required.",
      });
    }
    if (stateRequired && form.state === "") {
      missing.state = t("onboarding.company.state_required", {
        defaultValue: "Select your state — it determines your tax setup.",
      });
    }
    const addressFields = [
      ["street", form.billingStreet],
      ["postalCode", form.billingPostalCode],
      ["city", form.billingCity],
    ] as const;
    for (const [field, value] of addressFields) {
      if (isFieldRequired(addressFormat, field) && value.trim() === "") {
        missing[field] = t("onboarding.company.field_required", { defaultValue: "This field is required." });
      }
    }
    if (Object.keys(missing).length > 0) {
      setErrors(missing);
      return;
    }
    setBusy(true);
    try {
      const extras = (profile.extras ?? []).map((extra) => extra.key);
      const response = await apiFetch("/api/v1/register/company", {
        method: "POST",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify({
          companyName: form.companyName,
          countryCode: form.countryCode,
          currency: form.currency,
          language: form.language,
          taxNumber: profile.taxNumberLabel ? form.taxNumber : "",
          cocNumber: profile.secondary === "coc" ? form.secondaryNumber : "",
          identification:
            profile.secondary === "cin" || profile.secondary === "registration" ? form.secondaryNumber : "",
          pan: extras.includes("pan") ? form.pan : "",
          tan: extras.includes("tan") ? form.tan : "",
          legalForm: profile.legalForms ? form.legalForm : "",
          industry: form.industry,
          state: form.state,
          billingStreet: form.billingStreet,
          billingPostalCode: form.billingPostalCode,
          billingCity: form.billingCity,
        }),
      });
      if (!response.ok) {
        const answer = (await response.json().catch(() => ({}))) as {
          errors?: Record<string, unknown>;
          error?: string;
        };
        const placed = placeFieldErrors(answer.errors ?? {}, shownErrorFields);
        setErrors(placed.fields);
        const fallback =
          Object.keys(placed.fields).length === 0
            ? answer.error ||
              t("onboarding.company.create_failed", {
                defaultValue: "Could not create your company. Please try again.",
              })
            : null;
        setGeneral(placed.general ?? fallback);
        return;
      }
      await fetchMe(true);
      if (form.language !== "") await setLanguage(form.language);
      await navigate({ to: "/dashboard" });
    } catch {
      setGeneral(
        t("common.server_unreachable", { defaultValue: "Could not reach the server. Please try again." }),
      );
    } finally {
      setBusy(false);
    }
  };

  const preferred = (options.countries ?? []).filter((item) => item.preferred);
  const others = (options.countries ?? []).filter((item) => !item.preferred);

  return (
    <AuthLayout wide>
      <h1 className="h3 mb-1">{t("onboarding.company.title", { defaultValue: "Set up your company" })}</h1>
      <p className="text-muted mb-1">
        {t("onboarding.company.subtitle", { defaultValue: "One last step — this creates your workspace." })}
      </p>
      <SignedInAs
        message={(email) =>
          t("onboarding.company.signed_in_as", { defaultValue: "Setting up for {{email}}", email })
        }
      />
      {general !== null && <Alert tone="error">{general}</Alert>}
      <form onSubmit={(event) => void submit(event)} noValidate>
        <div className="row g-4">
          <div className="col-lg-6 order-2 order-lg-1">
            <FormField label={t("label.country", { defaultValue: "Country" })}>
              {options.lockedCountry ? (
                <Input readOnly value={countryName} />
              ) : (
                <select
                  className="form-select"
                  name="countryCode"
                  value={form.countryCode}
                  onChange={(event) => applyCountry(event.target.value, options, picked)}
                >
                  <optgroup label="—">
                    {preferred.map((item) => (
                      <option key={item.value} value={item.value}>
                        {item.label}
                      </option>
                    ))}
                  </optgroup>
                  <optgroup label={t("onboarding.company.all_countries", { defaultValue: "All countries" })}>
                    {others.map((item) => (
                      <option key={item.value} value={item.value}>
                        {item.label}
                      </option>
                    ))}
                  </optgroup>
                </select>
              )}
            </FormField>
            <AddressEditor
              value={{
                street: form.billingStreet,
                postalCode: form.billingPostalCode,
                city: form.billingCity,
                state: form.state,
                countryCode: form.countryCode,
              }}
              onChange={addressChange}
              countries={countryChoices}
              showCountry={false}
              stateRequired={stateRequired}
              stateError={errors.state}
              streetError={errors.street}
              postalCodeError={errors.postalCode}
              cityError={errors.city}
            />
            {panel !== null && (
              <Alert tone={panel.tone} className="onboarding-tax-panel">
                <strong>{panel.title}</strong> {panel.body}
                {panel.tone === "info" && panel.note !== null && <> {panel.note}</>}
              </Alert>
            )}
          </div>
          <div className="col-lg-6 order-1 order-lg-2">
            <FormField
              label={t("onboarding.company.name", { defaultValue: "Company name" })}
              error={errors.companyName}
            >
              <Input
                name="companyName"
                autoFocus
                value={form.companyName}
                onChange={(event) => set("companyName", event.target.value)}
              />
            </FormField>
            <FormField
              label={optional(t("label.industry", { defaultValue: "Industry" }))}
              help={t("onboarding.company.industry_help", {
                defaultValue:
                  "We use this to switch on the parts of the app your business is likely to need. You can change any of it later.",
              })}
            >
              <Select
                inputId="onboarding-industry"
                options={options.industryChoices ?? []}
                value={choice(options.industryChoices, form.industry)}
                onChange={(selected) => set("industry", selected?.value ?? "")}
              />
            </FormField>
            <div className="row g-2">
              <div className="col-sm-6">
                <FormField label={t("label.language", { defaultValue: "Language" })}>
                  <Select
                    inputId="onboarding-language"
                    isClearable={false}
                    options={(options.languages ?? []).map((item) => ({
                      value: item.value,
                      label: getLanguageLabel(item.value, item.label),
                    }))}
                    value={
                      form.language === ""
                        ? null
                        : {
                            value: form.language,
                            label: getLanguageLabel(
                              form.language,
                              choice(options.languages, form.language)?.label,
                            ),
                          }
                    }
                    onChange={(selected) => {
                      setPicked((current) => ({ ...current, language: true }));
                      set("language", selected?.value ?? form.language);
                    }}
                  />
                </FormField>
              </div>
              <div className="col-sm-6">
                <FormField label={t("label.currency", { defaultValue: "Currency" })}>
                  <Select
                    inputId="onboarding-currency"
                    isClearable={false}
                    options={options.currencies ?? []}
                    value={choice(options.currencies, form.currency)}
                    onChange={(selected) => {
                      setPicked((current) => ({ ...current, currency: true }));
                      set("currency", selected?.value ?? form.currency);
                    }}
                  />
                </FormField>
              </div>
            </div>
            {profile.taxNumberLabel && (
              <FormField label={optional(profile.taxNumberLabel)} help={profile.taxNumberHelp}>
                <Input
                  name="taxNumber"
                  value={form.taxNumber}
                  onChange={(event) => set("taxNumber", event.target.value)}
                />
              </FormField>
            )}
            {profile.secondary !== "none" && (
              <FormField label={optional(profile.secondaryLabel)} help={profile.secondaryHelp}>
                <Input
                  name="secondaryNumber"
                  value={form.secondaryNumber}
                  onChange={(event) => set("secondaryNumber", event.target.value)}
                />
              </FormField>
            )}
            {(profile.extras ?? []).map((extra) => {
              const key = extra.key === "tan" ? "tan" : "pan";
              return (
                <FormField
                  key={extra.key}
                  label={optional(extra.label)}
                  help={extra.help}
                  error={errors[key]}
                >
                  <Input
                    name={key}
                    placeholder={extra.placeholder}
                    value={form[key]}
                    onChange={(event) => set(key, event.target.value.toUpperCase())}
                  />
                </FormField>
              );
            })}
            {profile.legalForms && (
              <FormField label={optional(t("label.legal_form", { defaultValue: "Legal form" }))}>
                <select
                  className="form-select"
                  name="legalForm"
                  value={form.legalForm}
                  onChange={(event) => set("legalForm", event.target.value)}
                >
                  <option value="">{t("common.select", { defaultValue: "— Select —" })}</option>
                  {profile.legalForms.map((item) => (
                    <option key={item} value={item}>
                      {item}
                    </option>
                  ))}
                </select>
              </FormField>
            )}
            <Button type="submit" className="w-100" loading={busy}>
              {busy
                ? t("onboarding.company.creating", { defaultValue: "Creating your workspace…" })
                : t("onboarding.company.submit", { defaultValue: "Create company & continue" })}
            </Button>
          </div>
        </div>
      </form>
    </AuthLayout>
  );
}
