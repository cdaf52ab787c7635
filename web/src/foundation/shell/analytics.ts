/**
 * Page-view reporting. Analytics start only after the visitor's consent; until the
 * consent flow exists nothing starts and page views go nowhere.
 */
export function startAnalytics(): boolean {
  return false;
}

export function trackPageView(routeId: string): void {
  void routeId;
}
