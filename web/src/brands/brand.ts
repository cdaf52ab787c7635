import { defaultBrand, type Brand } from "./brandTable";

/** The brand record of the host page, or the table's default when the page carries none. */
export function resolveBrand(pageBrand: Brand | undefined): Brand {
  return pageBrand && typeof pageBrand === "object" ? pageBrand : defaultBrand();
}

/** The part of an e-mail address after "@"; empty when there is none. */
export function emailDomain(email: string): string {
  const at = email.indexOf("@");
  return at === -1 ? "" : email.slice(at + 1);
}

/** Name of the per-brand reference-cache database: "kestrane-local" for Kestrane. */
export function referenceDatabaseNameFor(brandName: string): string {
  const base = brandName.toLowerCase().replace(/[^a-z0-9]+/g, "");
  return `${base === "" ? "kestrane" : base}-local`;
}

export type TranslationDefaults = {
  siteName: string;
  siteUrlMarketing: string;
  siteEmailName: string;
  siteAppUrl: string;
};

/** Variables every translated text may use without passing them. */
export function translationDefaultsFor(active: Brand, pageOrigin: string): TranslationDefaults {
  return {
    siteName: active.name,
    siteUrlMarketing: active.marketingUrl,
    siteEmailName: emailDomain(active.supportEmail),
    siteAppUrl: pageOrigin,
  };
}

export const brand: Brand = resolveBrand(typeof window === "undefined" ? undefined : window.__BRAND__);

export const siteName = brand.name;
export const supportEmail = brand.supportEmail;
export const marketingUrl = brand.marketingUrl;
export const privacyPolicyUrl = `${marketingUrl}/privacy-policy`;
export const termsUrl = `${marketingUrl}/terms`;
export const apiDocumentationUrl = `${marketingUrl}/api/`;

/** Address of a guide topic on the marketing site, e.g. "goods-receipts". */
export function toGuideUrl(topic: string): string {
  return `${marketingUrl}/guide/${topic}/`;
}

export const translationDefaults: TranslationDefaults = translationDefaultsFor(
  brand,
  typeof window === "undefined" ? "" : window.location.origin,
);

export const referenceDatabaseName = referenceDatabaseNameFor(brand.name);
