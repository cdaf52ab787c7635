import { createContext, useContext, useEffect, useMemo, useState, type ReactNode } from "react";

/** What the mounted page tells the global header. */
export type PageTitleState = {
  ownsBreadcrumbs: boolean;
  title: string | null;
  titleLabel: string | null;
  headerEnd: HTMLElement | null;
};

export type PageTitleContextValue = PageTitleState & {
  setOwnsBreadcrumbs: (owns: boolean) => void;
  setTitle: (title: string | null) => void;
  setTitleLabel: (label: string | null) => void;
  setHeaderEnd: (element: HTMLElement | null) => void;
};

const noop = () => {};

export const PageTitleContext = createContext<PageTitleContextValue>({
  ownsBreadcrumbs: false,
  title: null,
  titleLabel: null,
  headerEnd: null,
  setOwnsBreadcrumbs: noop,
  setTitle: noop,
  setTitleLabel: noop,
  setHeaderEnd: noop,
});

export type PageTitleProviderProps = {
  children: ReactNode;
};

/** Carries the title, breadcrumbs and header actions that the current page sets. */
export function PageTitleProvider({ children }: PageTitleProviderProps) {
  const [ownsBreadcrumbs, setOwnsBreadcrumbs] = useState(false);
  const [title, setTitle] = useState<string | null>(null);
  const [titleLabel, setTitleLabel] = useState<string | null>(null);
  const [headerEnd, setHeaderEnd] = useState<HTMLElement | null>(null);
  const value = useMemo(
    () => ({
      ownsBreadcrumbs,
      title,
      titleLabel,
      headerEnd,
      setOwnsBreadcrumbs,
      setTitle,
      setTitleLabel,
      setHeaderEnd,
    }),
    [ownsBreadcrumbs, title, titleLabel, headerEnd],
  );
  return <PageTitleContext.Provider value={value}>{children}</PageTitleContext.Provider>;
}

/** While mounted, the global header shows `title` instead of the derived title. */
export function usePageTitle(title: string | null): void {
  const { setTitle } = useContext(PageTitleContext);
  useEffect(() => {
    setTitle(title);
    return () => setTitle(null);
  }, [title, setTitle]);
}

/** While mounted, the global header shows `label` in front of the title. */
export function usePageTitleLabel(label: string | null): void {
  const { setTitleLabel } = useContext(PageTitleContext);
  useEffect(() => {
    setTitleLabel(label);
    return () => setTitleLabel(null);
  }, [label, setTitleLabel]);
}

export function useCurrentPageTitle(): string | null {
  return useContext(PageTitleContext).title;
}

export function useCurrentTitleLabel(): string | null {
  return useContext(PageTitleContext).titleLabel;
}

/** The element at the right end of the global header that pages render buttons into; null while hidden. */
export function useHeaderEnd(): HTMLElement | null {
  return useContext(PageTitleContext).headerEnd;
}

export function useHeaderEndSetter(): (element: HTMLElement | null) => void {
  return useContext(PageTitleContext).setHeaderEnd;
}

/** While mounted with `flag`, the page's own header shows the breadcrumbs and the global header stays hidden. */
export function useOwnBreadcrumbs(flag: boolean): void {
  const { setOwnsBreadcrumbs } = useContext(PageTitleContext);
  useEffect(() => {
    if (!flag) return;
    setOwnsBreadcrumbs(true);
    return () => setOwnsBreadcrumbs(false);
  }, [flag, setOwnsBreadcrumbs]);
}

export function useGlobalBreadcrumbsShown(): boolean {
  return !useContext(PageTitleContext).ownsBreadcrumbs;
}
