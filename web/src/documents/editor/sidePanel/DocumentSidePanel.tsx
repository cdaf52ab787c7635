import { memo, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { useTaxTerm } from "../../../foundation/format/taxTerm";
import { classNames } from "../../../foundation/ui/Button";
import { Tooltip } from "../../../foundation/ui/Tooltip";
import type { DocumentFormConfig, DocumentPayment, SourceInvoiceRef } from "../../api/documentSchemas";
import type { DocumentForm } from "../../model/documentForm";
import type { DocumentEditor } from "../useDocumentEditor";
import { SidePanelAttachmentsTab } from "./SidePanelAttachmentsTab";
import { SidePanelDocumentSettingsTab } from "./SidePanelDocumentSettingsTab";
import { SidePanelFieldsTab } from "./SidePanelFieldsTab";
import { SidePanelGeneralTab } from "./SidePanelGeneralTab";
import { SidePanelLabelsTab } from "./SidePanelLabelsTab";
import { sidePanelTabs, type SidePanelTab } from "./sidePanelTabs";
import "./sidePanel.css";

export type DocumentSidePanelProps = {
  documentType: string;
  config: DocumentFormConfig;
  form: DocumentForm;
  payments: DocumentPayment[];
  sourceInvoices: SourceInvoiceRef[];
  setField: DocumentEditor["setField"];
  setReverseCharge: (on: boolean) => void;
  documentId: string | null;
  onSave: () => Promise<unknown>;
  isSaving: boolean;
  readOnly: boolean;
  /** The contents of tabs that other parts of the editor provide. */
  tabContent?: Partial<Record<SidePanelTab, ReactNode>>;
};

function SidePanelTabButton({
  label,
  icon,
  active,
  onPress,
}: {
  label: string;
  icon: string;
  active: boolean;
  onPress: () => void;
}) {
  return (
    <Tooltip label={label} placement="left">
      <button
        type="button"
        className={classNames("btn btn-sm qv-side-rail__button", active ? "btn-primary" : "btn-ghost")}
        aria-label={label}
        aria-pressed={active}
        onClick={onPress}
      >
        <i className={`fas ${icon}`} aria-hidden="true" />
      </button>
    </Tooltip>
  );
}

/** The document's details beside the account block, one tab at a time, chosen on an icon rail. */
export const DocumentSidePanel = memo(function DocumentSidePanel(props: DocumentSidePanelProps) {
  const { documentType, config, form, setField, documentId, readOnly } = props;
  const { t } = useTranslation();
  const { regime } = useTaxTerm();
  const [active, setActive] = useState<SidePanelTab>("general");
  const tabs = sidePanelTabs(documentType);
  const content: Record<SidePanelTab, () => ReactNode> = {
    general: () => (
      <SidePanelGeneralTab
        documentType={documentType}
        regime={regime}
        config={config}
        form={form}
        payments={props.payments}
        sourceInvoices={props.sourceInvoices}
        setField={setField}
        setReverseCharge={props.setReverseCharge}
        documentId={documentId}
      />
    ),
    document: () => (
      <SidePanelDocumentSettingsTab
        documentType={documentType}
        config={config}
        form={form}
        setField={setField}
      />
    ),
    labels: () => (
      <SidePanelLabelsTab documentType={documentType} config={config} form={form} setField={setField} />
    ),
    fields: () => <SidePanelFieldsTab config={config} form={form} setField={setField} />,
    display: () => props.tabContent?.display ?? null,
    rename: () => props.tabContent?.rename ?? null,
    notes: () => (
      <SidePanelAttachmentsTab
        documentType={documentType}
        documentId={documentId}
        onSave={props.onSave}
        isSaving={props.isSaving}
      />
    ),
    match: () => props.tabContent?.match ?? null,
  };
  const current = tabs.find((tab) => tab.key === active) ?? tabs[0];
  return (
    <div className="qv-side-panel">
      <div className="qv-side-panel__content">
        {current && (
          <fieldset disabled={readOnly && current.editable} className="qv-side-panel__tab">
            <legend className="visually-hidden">{current.label}</legend>
            {content[current.key]()}
          </fieldset>
        )}
      </div>
      <div
        className="qv-side-rail"
        role="toolbar"
        aria-label={t("label.document_settings", { defaultValue: "Document settings" })}
      >
        {tabs.map((tab) => (
          <SidePanelTabButton
            key={tab.key}
            label={tab.label}
            icon={tab.icon}
            active={tab.key === current?.key}
            onPress={() => setActive(tab.key)}
          />
        ))}
      </div>
    </div>
  );
});
