import { translate } from "../i18n/i18n";

export type TaxSystem = {
  regime: string;
  system: string;
  codes: number;
  rates: number[];
  hasReturnLayout: boolean;
  fallback: boolean;
};

/** A rate in percent: whole numbers as they are, else up to two decimals without trailing zeros. */
export function formatRate(rate: number): string {
  const text = Number.isInteger(rate) ? String(rate) : rate.toFixed(2).replace(/0+$/, "").replace(/\.$/, "");
  return `${text}%`;
}

export type TaxPanel =
  | { tone: "warning"; title: string; body: string }
  | { tone: "info"; title: string; body: string; note: string | null };

/** What the onboarding page says about the tax setup the service will create for a country. */
export function describeTaxSetup(
  system: TaxSystem | undefined,
  countryName: string,
  state: string,
  stateRates: Record<string, number>,
): TaxPanel | null {
  if (!system) return null;
  if (system.fallback) {
    return {
      tone: "warning",
      title: translate("onboarding.company.tax_none_title", "No verified tax setup for {{country}} yet.", {
        country: countryName,
      }),
      body: translate(
        "onboarding.company.tax_none_body",
        "Your company will start with a generic setup ({{count}} sample tax codes). You can add your own tax rates later under Finance → Tax Codes, but no local tax return layout will be preconfigured. If you operate in a different country, pick it here — the tax setup is created once, at registration.",
        { count: system.codes },
      ),
    };
  }
  let rates = system.rates.map(formatRate).join(", ");
  let note: string | null = null;
  if (system.regime === "sales_us") {
    const stateRate = state !== "" ? stateRates[state] : undefined;
    if (stateRate !== undefined) {
      rates = formatRate(stateRate);
      note =
        stateRate > 0
          ? translate(
              "onboarding.company.sales_tax_state_rate",
              "That is {{state}}’s statutory state rate. Cities and counties can add to it, so check your combined rate under Finance → Tax Codes.",
              { state },
            )
          : translate(
              "onboarding.company.sales_tax_none_state",
              "{{state}} levies no statewide general sales tax, so 0% is the correct setup there.",
              { state },
            );
    } else {
      note = translate(
        "onboarding.company.sales_tax_pick_state",
        "Pick your state and your codes start at its statutory rate.",
      );
    }
  }
  const returnLayout = system.hasReturnLayout
    ? ` ${translate("onboarding.company.tax_return_included", "and the local tax return layout")}`
    : "";
  return {
    tone: "info",
    title: translate("onboarding.company.tax_system_title", "{{country}} uses {{system}}.", {
      country: countryName,
      system: system.system,
    }),
    body: translate(
      "onboarding.company.tax_system_body",
      "Your company will be set up with {{count}} preconfigured {{system}} codes ({{rates}}){{returnLayout}}.",
      {
        count: system.codes,
        system: system.system,
        rates,
        returnLayout,
        defaultValue_one:
          "Your company will be set up with {{count}} preconfigured {{system}} code ({{rates}}){{returnLayout}}.",
      },
    ),
    note,
  };
}
