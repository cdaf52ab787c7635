import { useDesignerServices, useLabel } from "../editor/designerServices";
import { cloneTemplateWithNewIds, starterTemplates } from "../model/starterTemplates";
import { useEmailDispatch } from "../store/emailDesignerStore";
import { editorActions } from "../store/editorSlice";
import { applyTemplateQuestion, templateAppliedText } from "./applyTemplate";

/** The built-in starter templates; applying one replaces the design after a question. */
export function StarterTemplateCards() {
  const dispatch = useEmailDispatch();
  const label = useLabel();
  const { confirm, notify } = useDesignerServices();

  const apply = async (template: (typeof starterTemplates)[number], name: string) => {
    if (!(await confirm(applyTemplateQuestion(name, label)))) return;
    const copy = cloneTemplateWithNewIds(template);
    dispatch(editorActions.loadDesign({ rows: copy.rows, bodySettings: copy.bodySettings }));
    dispatch(editorActions.setTemplateName(name));
    dispatch(editorActions.setDirty(true));
    notify("success", templateAppliedText(name, label));
  };

  return (
    <div className="d-flex flex-column gap-2">
      {starterTemplates.map((template) => {
        const name = label(`template_${template.id}`, template.name);
        return (
          <button
            type="button"
            key={template.id}
            className="email-palette__template card text-start p-2"
            data-template={template.id}
            onClick={() => void apply(template, name)}
          >
            <div className="d-flex gap-2 align-items-start">
              <span
                className="email-palette__template-icon"
                style={{ backgroundColor: `${template.color}15`, color: template.color }}
              >
                <i className={`bi ${template.icon}`} aria-hidden="true" />
              </span>
              <span className="flex-grow-1">
                <span className="fw-semibold d-block">{name}</span>
                <span className="badge text-bg-light">
                  {template.rows.length} {label("rows", "rows")}
                </span>
                <span className="small text-secondary d-block">
                  {label(`template_${template.id}_desc`, template.description)}
                </span>
              </span>
            </div>
          </button>
        );
      })}
    </div>
  );
}
