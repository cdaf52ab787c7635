import type { UseQueryResult } from "@tanstack/react-query";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

export type SectionStateProps<T> = {
  query: UseQueryResult<T>;
  lines?: number;
  children: (data: T) => ReactNode;
};

/** A dashboard section: placeholder lines while it loads, its failure, else its content. */
export function SectionState<T>({ query, lines = 3, children }: SectionStateProps<T>) {
  const { t } = useTranslation();
  if (query.isError) {
    return (
      <div className="text-danger small">
        {query.error.message || t("label.could_not_load", "Could not load.")}
      </div>
    );
  }
  if (query.data === undefined) {
    return (
      <div className="placeholder-glow" aria-busy="true">
        {Array.from({ length: lines }, (_, index) => (
          <span key={index} className="placeholder col-12 mb-2" />
        ))}
      </div>
    );
  }
  return <>{children(query.data)}</>;
}
