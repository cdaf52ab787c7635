import { useId, useState, type ReactNode } from "react";
import { clearFocus } from "../store/designerStore";
import { ContentPanel, TotalsSummaryPanel } from "./catalogue/ContentPanel";
import { contentPanelSpecs } from "./catalogue/contentPanels";
import { CustomImagePanel, LogoPanel } from "./catalogue/ImagePanels";
import { useDesignerDispatch, useDesignerSelector, useIsAdvanced, useLabel } from "./panelHooks";
import { AdvancedModeHint } from "./perType/AdvancedModeHint";
import { BlockTypeStatus } from "./perType/BlockTypeStatus";
import { ScopeNote } from "./perType/ScopeNote";
import { SupportedTypesPanel } from "./perType/SupportedTypesPanel";
import { TypeDifferencesPanel } from "./perType/TypeDifferencesPanel";
import { ColumnWidthsPanel } from "./settings/ColumnWidthsPanel";
import { DetailFieldsPanel } from "./settings/DetailFieldsPanel";
import {
  AddressHeadingPanel,
  AttachmentsPanel,
  BandSettingsPanel,
  CustomTextPanel,
  TermsPanel,
} from "./settings/DocumentPanels";
import { TableColumnsPanel } from "./settings/TableColumnsPanel";
import { BackgroundPanel } from "./style/BackgroundPanel";
import { GlobalStylePanel } from "./style/GlobalStylePanel";
import { FontTab, LayoutTab, StyleTab } from "./style/StyleTabs";

type Tab = { key: string; title: string; body: ReactNode };

function PanelTabs({ tabs }: { tabs: Tab[] }) {
  const prefix = useId();
  const [active, setActive] = useState(tabs[0]?.key ?? "");
  const current = tabs.find((tab) => tab.key === active) ?? tabs[0];
  return (
    <div className="doc-editor__panel-tabs">
      <ul className="nav nav-tabs mb-2" role="tablist">
        {tabs.map((tab) => (
          <li key={tab.key} className="nav-item" role="presentation">
            <button
              type="button"
              role="tab"
              id={`${prefix}-${tab.key}`}
              aria-selected={tab.key === current?.key}
              className={`nav-link${tab.key === current?.key ? " active" : ""}`}
              onClick={() => setActive(tab.key)}
            >
              {tab.title}
            </button>
          </li>
        ))}
      </ul>
      <div role="tabpanel" aria-labelledby={`${prefix}-${current?.key ?? ""}`}>
        {current?.body}
      </div>
    </div>
  );
}

/** The settings panel of a block or band, or null when it has none. */
export function blockSettingsPanel(blockId: string): ReactNode {
  switch (blockId) {
    case "logo":
      return <LogoPanel />;
    case "customImage":
      return <CustomImagePanel />;
    case "customText":
      return <CustomTextPanel />;
    case "totalsSummary":
      return <TotalsSummaryPanel />;
    case "documentTable":
      return <TableColumnsPanel />;
    case "documentDetail":
      return <DetailFieldsPanel />;
    case "billAddress":
    case "postAddress":
      return <AddressHeadingPanel blockId={blockId} />;
    case "header":
    case "footer":
      return <BandSettingsPanel area={blockId} />;
    default:
      return contentPanelSpecs[blockId] ? <ContentPanel blockId={blockId} /> : null;
  }
}

function NothingSelected() {
  const label = useLabel();
  const type = useDesignerSelector((state) => state.activeDocumentType);
  const tabs: Tab[] = [
    { key: "style", title: label("style", "Style"), body: <GlobalStylePanel /> },
    { key: "attachments", title: label("attachments", "attachments"), body: <AttachmentsPanel /> },
  ];
  if (type === "invoice" || type === "quote")
    tabs.push({ key: "terms", title: label("terms", "terms"), body: <TermsPanel /> });
  return (
    <>
      <TypeDifferencesPanel />
      <PanelTabs tabs={tabs} />
    </>
  );
}

function BlockSelected({ blockId }: { blockId: string }) {
  const label = useLabel();
  const advanced = useIsAdvanced();
  const settings = blockSettingsPanel(blockId);
  const tabs: Tab[] = [
    {
      key: "settings",
      title: label("settings", "Settings"),
      body: settings ?? (
        <p className="small text-muted">
          {label("no_block_settings", "This block has no settings — use the Font / Style / Layout tabs.")}
        </p>
      ),
    },
    { key: "font", title: label("font", "Font"), body: <FontTab /> },
    { key: "style", title: label("style", "Style"), body: <StyleTab /> },
    {
      key: "layout",
      title: label("layout", "Layout"),
      body: (
        <>
          <LayoutTab />
          {blockId === "documentTable" && advanced && <ColumnWidthsPanel />}
        </>
      ),
    },
  ];
  return (
    <>
      <BlockTypeStatus blockId={blockId} />
      <PanelTabs
        tabs={settings ? tabs : [tabs[1], tabs[0], tabs[2], tabs[3]].filter((tab): tab is Tab => !!tab)}
      />
    </>
  );
}

/** The designer's right column: the selection's settings, or the document's when nothing is selected. */
export function RightPanel() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const focusBlock = useDesignerSelector((state) => state.focusBlock);
  const focusPlacementId = useDesignerSelector((state) => state.focusPlacementId);
  return (
    <div className="doc-editor__right-panel">
      <SupportedTypesPanel />
      <AdvancedModeHint />
      <ScopeNote />
      {focusBlock && (
        <button type="button" className="btn btn-link btn-sm px-0 mb-2" onClick={() => clearFocus(dispatch)}>
          <i className="bi bi-arrow-left me-1" aria-hidden="true" />
          {label("back_to_document", "Back to document")}
        </button>
      )}
      {focusBlock === null ? (
        <NothingSelected />
      ) : focusBlock === "backgroundImage" ? (
        <BackgroundPanel />
      ) : (
        <BlockSelected key={`${focusBlock}:${focusPlacementId ?? ""}`} blockId={focusBlock} />
      )}
    </div>
  );
}
