import { useCallback } from "react";
import { useExtensions, type Extension } from "../ui/useExtensions";

/** The module keys switched on: active extensions of category `app`. */
export function enabledModules(extensions: readonly Extension[]): Set<string> {
  return new Set(
    extensions
      .filter((extension) => extension.category === "app" && extension.isActive)
      .map((e) => e.integrationType),
  );
}

/**
 * Whether a module is on. `isEnabled`: until the extensions are known (or when they fail) every
 * module counts as on, so menus do not flicker. `isKnownOn`: off until the answer came, for
 * what asks the service for a module's data, so that a switched-off module is never asked.
 */
export function useModules() {
  const { data, isError } = useExtensions({ staleTime: 300_000, select: enabledModules });
  const isEnabled = useCallback((module: string) => (data ? data.has(module) : true), [data]);
  const isKnownOn = useCallback((module: string) => (data ? data.has(module) : isError), [data, isError]);
  return { isEnabled, isKnownOn };
}
