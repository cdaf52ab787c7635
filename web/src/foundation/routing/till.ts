/** A till host is one whose first host-name label is "till" or "pos". */
export function isTillHost(host: string = window.location.hostname): boolean {
  const first = host.toLowerCase().split(".")[0];
  return first === "till" || first === "pos";
}

/** On a till host, points the page's web-manifest link to the till's manifest. */
export function applyTillManifest(doc: Document = document, host: string = window.location.hostname): void {
  if (!isTillHost(host)) return;
  doc.querySelector<HTMLLinkElement>('link[rel="manifest"]')?.setAttribute("href", "/app/till.webmanifest");
}
