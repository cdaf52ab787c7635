import { useTranslation } from "react-i18next";
import { termDocumentTypeLabels } from "../model/termForms";

/** The label of a document type key: from the service's labels when given, else the pages' own. */
export function useTermTypeLabel(serviceLabels: Record<string, string> | null): (type: string) => string {
  const { t } = useTranslation();
  return (type) => {
    if (serviceLabels !== null) return serviceLabels[type] ?? type;
    const own = termDocumentTypeLabels[type];
    return own ? t(own[0], own[1]) : type;
  };
}
