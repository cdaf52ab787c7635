import { htmlToText } from "../../foundation/safety/htmlToText";

type AddressParts = {
  lines?: string[];
  street: string | null;
  postalCode: string | null;
  city: string | null;
  state: string | null;
  countryCode: string | null;
};

/** The lines an address shows: ready-made lines and the country, or street, "postal city", "state, country". */
export function addressLines(address: AddressParts | null): string[] {
  if (address === null) return [];
  const lines =
    address.lines !== undefined
      ? [...address.lines, address.countryCode ?? ""]
      : [
          address.street ?? "",
          [address.postalCode, address.city].filter(Boolean).join(" "),
          [address.state, address.countryCode].filter(Boolean).join(", "),
        ];
  return lines.map((line) => line.trim()).filter((line) => line !== "");
}

/** True when two addresses show the same lines. */
export function sameAddressLines(billing: string[], shipping: string[]): boolean {
  return billing.length === shipping.length && billing.every((line, index) => line === shipping[index]);
}

/** A file size in whole kilobytes: bytes divided by 1,024 and rounded. */
export function fileSizeKb(bytes: number | null | undefined): string | null {
  if (bytes === null || bytes === undefined || !Number.isFinite(bytes)) return null;
  return `${Math.round(bytes / 1024)} KB`;
}

export type FeedItem = {
  key: string;
  icon: string;
  title: string;
  detail: string;
  date: string;
  /** A logged activity the feed may delete. */
  activity?: { kind: string; id: string };
};

/** The feed newest first by date text; items without a date stay out. */
export function sortFeed(items: FeedItem[]): FeedItem[] {
  return items
    .filter((item) => item.date !== "")
    .sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0));
}

/** The detail text of HTML notes: tags become blanks, white space is squeezed. */
export function feedText(html: string | null | undefined): string {
  return htmlToText(html).replace(/\s+/g, " ").trim();
}

/** The visible part of the feed: 10 items, or 40 once expanded. */
export function visibleFeed(items: FeedItem[], expanded: boolean): FeedItem[] {
  return items.slice(0, expanded ? 40 : 10);
}
