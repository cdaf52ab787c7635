import "./accordion.scss";
import { Suspense, type ReactNode } from "react";
import { PartBoundary } from "../../foundation/ui/PartBoundary";
import { useEmailDispatch, useEmailSelector } from "../store/emailDesignerStore";
import { uiActions, type LeftPanelTab } from "../store/uiSlice";
import { useLabel } from "../editor/designerServices";
import { BlockTiles } from "./BlockTiles";
import { RowTiles } from "./RowTiles";
import { SavedTemplates } from "./SavedTemplates";
import { lazyNamed } from "../../foundation/ui/lazyNamed";

// The starter templates' data loads when their section is first opened.
const StarterTemplateCards = lazyNamed(() => import("./StarterTemplateCards"), "StarterTemplateCards");

const sections: Array<{
  key: LeftPanelTab;
  labelKey: string;
  title: string;
  icon: string;
  body: () => ReactNode;
}> = [
  { key: "rows", labelKey: "tab_rows", title: "Rows", icon: "bi-layout-split", body: () => <RowTiles /> },
  {
    key: "content",
    labelKey: "tab_content",
    title: "Content",
    icon: "bi-puzzle",
    body: () => <BlockTiles />,
  },
  {
    key: "templates",
    labelKey: "tab_templates",
    title: "Templates",
    icon: "bi-collection",
    body: () => (
      <PartBoundary>
        <Suspense fallback={null}>
          <StarterTemplateCards />
        </Suspense>
      </PartBoundary>
    ),
  },
  {
    key: "savedTemplates",
    labelKey: "tab_saved_templates",
    title: "Saved Templates",
    icon: "bi-floppy",
    body: () => <SavedTemplates />,
  },
];

/** The accordion of what can be put on the canvas; at most one section is open. */
export function LeftPanel() {
  const dispatch = useEmailDispatch();
  const label = useLabel();
  const open = useEmailSelector((state) => state.ui.leftPanelTab);
  return (
    <div className="accordion accordion-flush email-designer__left">
      {sections.map((section) => {
        const isOpen = open === section.key;
        return (
          <div className="accordion-item" key={section.key}>
            <h2 className="accordion-header">
              <button
                type="button"
                className={`accordion-button py-2${isOpen ? "" : " collapsed"}`}
                aria-expanded={isOpen}
                onClick={() => dispatch(uiActions.setLeftPanelTab(isOpen ? null : section.key))}
              >
                <i className={`bi ${section.icon} me-2`} aria-hidden="true" />
                {label(section.labelKey, section.title)}
              </button>
            </h2>
            {isOpen ? <div className="accordion-body p-2">{section.body()}</div> : null}
          </div>
        );
      })}
    </div>
  );
}
