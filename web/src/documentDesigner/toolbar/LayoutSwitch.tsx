import { useStore } from "react-redux";
import { RowActionsMenu, type RowAction } from "../../foundation/ui/RowActionsMenu";
import { labelOr, useDesignerSelector } from "../canvas/designerHooks";
import { switchLayout } from "../designer/designerOperations";
import type { DesignerStore } from "../store/designerStore";

/** The designs offered by the layout switch: name and id, from a map or a list. */
export function layoutChoices(value: unknown): { name: string; id: string }[] {
  if (Array.isArray(value)) {
    return value.flatMap((entry: unknown) => {
      if (typeof entry !== "object" || entry === null) return [];
      const { id, name } = entry as { id?: unknown; name?: unknown };
      return id == null ? [] : [{ id: String(id), name: typeof name === "string" ? name : String(id) }];
    });
  }
  if (typeof value === "object" && value !== null) {
    return Object.entries(value as Record<string, unknown>).map(([name, id]) => ({ name, id: String(id) }));
  }
  return [];
}

/** Puts another design's layout into the open design. */
export function LayoutSwitch() {
  const store = useStore() as DesignerStore;
  const labels = useDesignerSelector((state) => state.labels);
  const choicesValue = useDesignerSelector((state) => state.choices?.documentTemplateDesigns);
  const currentId = useDesignerSelector((state) => state.document_design.design.id);
  const choices = layoutChoices(choicesValue);
  const actions: RowAction[] = [
    {
      key: "layouts",
      label: labelOr(labels, "document_design_layouts", "Document layouts"),
      to: "/settings/document-designs",
    },
    ...choices.map((choice, index) => ({
      key: `layout-${choice.id}`,
      label: choice.name,
      icon: String(currentId) === choice.id ? "fa-check" : undefined,
      divider: index === 0,
      onClick: () => void switchLayout(store, choice.id),
    })),
    {
      key: "create",
      label: labelOr(labels, "create", "Create"),
      to: "/settings/document-designs",
      divider: true,
    },
  ];
  const caption = labelOr(labels, "design_layout", "Layout");
  return (
    <RowActionsMenu
      actions={actions}
      trigger="button"
      label={caption}
      triggerContent={
        <>
          <i className="bi bi-brush me-1" aria-hidden="true" />
          {caption}
          <i className="bi bi-three-dots-vertical ms-1" aria-hidden="true" />
        </>
      }
    />
  );
}
