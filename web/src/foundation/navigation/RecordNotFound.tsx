import { Link } from "@tanstack/react-router";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { usePageTitle } from "./PageTitleContext";
import { EmptyState } from "../ui/EmptyState";

export type RecordNotFoundProps = { record: string; backTo: string; backLabel?: ReactNode };

/** The page for a record that does not exist (any more); its title is also the page title. */
export function RecordNotFound({ record, backTo, backLabel }: RecordNotFoundProps) {
  const { t } = useTranslation();
  const title = t("label.record_not_found", { defaultValue: "{{record}} not found", record });
  usePageTitle(title);
  return (
    <EmptyState
      icon="fa-magnifying-glass"
      title={<h1 className="h3">{title}</h1>}
      description={t("label.record_not_found_help", {
        defaultValue: "It may have been deleted, or the address may be mistyped.",
      })}
      action={
        <Link to={backTo} className="btn btn-primary">
          {backLabel ?? t("label.back", { defaultValue: "Back" })}
        </Link>
      }
    />
  );
}
