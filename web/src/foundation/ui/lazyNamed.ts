import { lazy, type ComponentType, type LazyExoticComponent } from "react";

/**
 * A named component of a module, its code loaded when it is first drawn (under `Suspense`)
 * rather than with the module that draws it: a page's dialog, a rarely shown banner.
 */
// eslint-disable-next-line @typescript-eslint/no-explicit-any -- the component's own props stay its own, as with `lazy`
export function lazyNamed<Module extends Record<Name, ComponentType<any>>, Name extends keyof Module>(
  load: () => Promise<Module>,
  name: Name,
): LazyExoticComponent<Module[Name]> {
  return lazy(() => load().then((module) => ({ default: module[name] })));
}
