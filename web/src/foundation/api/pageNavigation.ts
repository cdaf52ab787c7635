let loading: string | null = null;

/** Loads another page of the client from scratch (a full page load, so all module state resets). */
export function loadPage(path: string): void {
  loading = path;
  window.location.assign(path);
}

/** The page `loadPage` has started to load in place of this one, or null. */
export function pageBeingLoaded(): string | null {
  return loading;
}

export function currentPath(): string {
  return window.location.pathname;
}
