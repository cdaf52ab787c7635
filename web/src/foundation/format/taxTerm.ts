import { useEffect, useState } from "react";
import { setTaxTermVariables } from "../i18n/i18n";

export type TaxTerm = {
  term: string;
  regime: string;
  country: string | null;
};

export const defaultTaxTerm: TaxTerm = { term: "VAT", regime: "vat_eu", country: null };

/** What the company's tax word comes from: the signed-in user, which the session installs. */
export type TaxTermSource = () => Promise<{
  taxTerm?: string | null;
  taxRegime?: string | null;
  countryCode?: string | null;
} | null>;

let taxTermSource: TaxTermSource = () => Promise.resolve(null);

const refreshListeners = new Set<() => void>();

/** Makes every shown tax word read the company's again, as after a change of the tax regime. */
export function refreshTaxTerm(): void {
  refreshListeners.forEach((listener) => listener());
}

export function installTaxTermSource(source: TaxTermSource): void {
  taxTermSource = source;
}

/** Puts the company's tax word in place of every whole word "VAT" (case-sensitive). */
export function applyTaxTerm(text: string, term: string): string {
  if (term === "VAT") return text;
  return text.replace(/\bVAT\b/g, () => term);
}

/** The company's tax word, regime and country: "VAT", `vat_eu` and none until the user is read. */
export function useTaxTerm(): TaxTerm {
  const [taxTerm, setTaxTerm] = useState<TaxTerm>(defaultTaxTerm);
  const [version, setVersion] = useState(0);
  useEffect(() => {
    const listener = () => setVersion((current) => current + 1);
    refreshListeners.add(listener);
    return () => {
      refreshListeners.delete(listener);
    };
  }, []);
  useEffect(() => {
    let active = true;
    taxTermSource()
      .then((user) => {
        if (!active || !user?.taxTerm) return;
        setTaxTerm({
          term: user.taxTerm,
          regime: user.taxRegime || "vat_eu",
          country: user.countryCode || null,
        });
        setTaxTermVariables(user.taxTerm);
      })
      .catch(() => {
        // Without the user the defaults stay.
      });
    return () => {
      active = false;
    };
  }, [version]);
  return taxTerm;
}
