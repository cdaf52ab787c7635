import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { HeaderActions } from "../../foundation/navigation/HeaderActions";

export type ReportPageProps<Answer> = {
  headerActions?: ReactNode;
  toolbar?: ReactNode;
  answer: Answer | undefined;
  error: Error | null;
  children: (answer: Answer) => ReactNode;
};

/** A report page: header actions, the filter bar, then loading, the error or the content. */
export function ReportPage<Answer>({
  headerActions,
  toolbar,
  answer,
  error,
  children,
}: ReportPageProps<Answer>) {
  const { t } = useTranslation();
  return (
    <div className="report-page">
      {headerActions !== undefined && <HeaderActions>{headerActions}</HeaderActions>}
      {toolbar}
      {error !== null ? (
        <Alert tone="error">{error.message}</Alert>
      ) : answer === undefined ? (
        <p className="text-muted">{t("label.loading", "Loading…")}</p>
      ) : (
        children(answer)
      )}
    </div>
  );
}
