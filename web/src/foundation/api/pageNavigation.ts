/** Loads another page of the client from scratch (a full page load, so all module state resets). */
export function loadPage(path: string): void {
  window.location.assign(path);
}

export function currentPath(): string {
  return window.location.pathname;
}
