import { siteName } from "../../brands/brand";
import { i18next, translate } from "../i18n/i18n";
import { navKey, navLabelByPath, translateNavLabel } from "./navLabels";

/** Titles that win over the menu labels. */
export const fixedPageTitles: Record<string, string> = {
  "/dashboard": "Dashboard",
  "/project": "Projects",
  "/profile": "Profile",
  "/mailbox": "Mailbox",
  "/notifications": "Notifications",
  "/settings/accountants": "Accountants",
  "/settings/practice": "My Practice",
  "/settings/company-administrations": "Sub-companies",
  "/settings/document-design-editor": "Document design editor",
  "/settings/document-designs": "Document designs",
  "/product-category": "Product categories",
  "/product-group": "Product groups",
  "/payments/purchase": "Purchase payments",
  "/report": "Reports",
  "/account": "Accounts",
  "/crm/mailing-list-contacts": "Mailing lists",
  "/finance/ledger-accounts": "Ledger accounts",
  "/finance/bank-feeds/oauth": "Connect bank feed",
  "/settings/quickbooks-move": "Move from QuickBooks",
  "/settings/email-preferences-bcc": "Email BCC preferences",
  "/settings/email-preferences-cc": "Email CC preferences",
  "/security/two-factor-auth": "Two-factor authentication",
  "/pos": "POS",
  "/pos/till": "POS",
  "/pos/display": "Customer display",
};

export const detailPageTitles: Record<string, string> = {
  "/contact/dashboard": "Contact overview",
};

export const pathActionWords: Record<string, string> = {
  create: "New",
  new: "New",
  edit: "Edit",
  "change-password": "Change password",
  "change-username": "Change username",
};

export const titleAcronyms = new Set([
  "crm",
  "hrm",
  "api",
  "ubl",
  "gst",
  "vat",
  "sepa",
  "iban",
  "ocr",
  "hsn",
  "bcc",
  "cc",
  "peppol",
]);

const own = (table: Record<string, string>, key: string): string | undefined =>
  Object.hasOwn(table, key) ? table[key] : undefined;

function isActionWord(segment: string): boolean {
  return Object.hasOwn(pathActionWords, segment);
}

/** A record id in a path: a UUID-shaped text or only digits. */
export function isIdLike(segment: string): boolean {
  return /^[0-9a-fA-F-]{36}$/.test(segment) || /^[0-9]+$/.test(segment);
}

export function humanizeSegment(segment: string): string {
  return segment
    .replace(/[-_]+/g, " ")
    .split(" ")
    .filter((word) => word !== "")
    .map((word) =>
      titleAcronyms.has(word.toLowerCase())
        ? word.toUpperCase()
        : word.charAt(0).toUpperCase() + word.slice(1),
    )
    .join(" ");
}

/** The singular of a label's last word. */
export function singularize(label: string): string {
  const words = label.split(" ");
  const last = words.pop() ?? "";
  let singular = last;
  if (/ies$/i.test(last)) singular = last.slice(0, -3) + (last.endsWith("IES") ? "Y" : "y");
  else if (/(sses|shes|ches|xes)$/i.test(last)) singular = last.slice(0, -2);
  else if (/[^s]s$/i.test(last)) singular = last.slice(0, -1);
  return [...words, singular].join(" ");
}

/** The English label of a path prefix whose last segment is `segment`. */
export function pageLabelFor(prefixPath: string, segment: string): string {
  return (
    own(fixedPageTitles, prefixPath) ??
    own(navLabelByPath(), prefixPath) ??
    own(detailPageTitles, prefixPath) ??
    own(pathActionWords, segment) ??
    (isIdLike(segment) ? "Detail" : humanizeSegment(segment))
  );
}

function shownLabel(prefixPath: string, segment: string): string {
  return translateNavLabel(pageLabelFor(prefixPath, segment));
}

/** The label of a prefix in the singular, translated where a translation exists. */
export function singularPageLabel(prefixPath: string, segment: string): string {
  const plural = pageLabelFor(prefixPath, segment);
  const singular = singularize(plural);
  if (singular === plural) return translateNavLabel(plural);
  const singularKey = navKey("nav", singular);
  if (i18next.exists(singularKey)) return translate(singularKey, singular);
  const translatedPlural = translateNavLabel(plural);
  return translatedPlural !== plural ? translatedPlural : singular;
}

function prefixOf(segments: string[], index: number): string {
  return `/${segments.slice(0, index + 1).join("/")}`;
}

function isUnlabelledId(segments: string[], index: number): boolean {
  const prefix = prefixOf(segments, index);
  return (
    isIdLike(segments[index] ?? "") &&
    own(fixedPageTitles, prefix) === undefined &&
    own(navLabelByPath(), prefix) === undefined
  );
}

/** The page title of a path's segments. */
export function pageTitleFor(segments: string[]): string {
  const action = segments.findIndex(isActionWord);
  if (action !== -1) {
    const word = segments[action] ?? "";
    const text = translateNavLabel(pathActionWords[word] ?? word);
    if (word === "change-password" || word === "change-username") return text;
    let index = action - 1;
    while (index >= 0 && isUnlabelledId(segments, index)) index -= 1;
    if (index < 0) return text;
    return `${text} ${singularPageLabel(prefixOf(segments, index), segments[index] ?? "")}`;
  }
  for (let index = segments.length - 1; index >= 0; index -= 1) {
    if (!isUnlabelledId(segments, index)) return shownLabel(prefixOf(segments, index), segments[index] ?? "");
  }
  const last = segments.at(-1);
  return last === undefined ? siteName : humanizeSegment(last);
}

export type Crumb = { label: string; to?: string };

export type ResolvedPageTitle = {
  /** The document title: the page title, a middle dot and the site name. */
  title: string;
  pageTitle: string;
  crumbs: Crumb[];
};

export const titleSeparator = " \u00b7 ";

/**
 * The page title, document title and breadcrumbs of a path. `routePaths` are the
 * path names of the matched routes; their prefixes count as pages to link to.
 */
export function resolvePageTitle(path: string, routePaths?: Iterable<string>): ResolvedPageTitle {
  const segments = path.split("/").filter((segment) => segment !== "");
  const dashboard = translateNavLabel("Dashboard");
  if (segments.length === 0 || (segments.length === 1 && segments[0] === "dashboard")) {
    return {
      title: `${dashboard}${titleSeparator}${siteName}`,
      pageTitle: dashboard,
      crumbs: [{ label: dashboard }],
    };
  }
  const matched = new Set([...(routePaths ?? [])].map((routePath) => routePath.replace(/\/+$/, "") || "/"));
  const isKnown = (prefix: string) =>
    Object.hasOwn(navLabelByPath(), prefix) || Object.hasOwn(fixedPageTitles, prefix) || matched.has(prefix);

  const pageTitle = pageTitleFor(segments);
  const hasAction = segments.some(isActionWord);
  const crumbs: Crumb[] = [{ label: dashboard, to: "/dashboard" }];
  segments.forEach((segment, index) => {
    const prefix = prefixOf(segments, index);
    const last = index === segments.length - 1;
    if (!last) {
      const skip =
        (isIdLike(segment) && !isKnown(prefix)) ||
        (segment === "view" && !isKnown(prefix)) ||
        isActionWord(segment);
      if (skip) return;
    }
    const label =
      last && hasAction && (isActionWord(segment) || isIdLike(segment))
        ? pageTitle
        : shownLabel(prefix, segment);
    const crumb: Crumb = !last && isKnown(prefix) ? { label, to: prefix } : { label };
    const previous = crumbs.at(-1);
    if (previous && previous.label === label) {
      crumbs[crumbs.length - 1] =
        crumb.to === undefined && previous.to !== undefined ? { label, to: previous.to } : crumb;
    } else {
      crumbs.push(crumb);
    }
  });
  return { title: `${pageTitle}${titleSeparator}${siteName}`, pageTitle, crumbs };
}
