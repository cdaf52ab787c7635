// @vitest-environment node
import { describe, expect, it } from "vitest";
import { crossImports, cycles } from "./subsystemBorders.mjs";

const summary = (rows) =>
  rows.map(
    (row) =>
      `${row.from} → ${row.target}: ${row.allowed ? "allowed" : "refused"}${row.test ? " (test)" : ""}`,
  );

describe("imports between subsystems", () => {
  it.each([
    [
      "the other's public entry",
      { "documents/x.ts": 'import { WorkflowEditor } from "../accounts/public";' },
      ["documents/x.ts → accounts/public: allowed"],
    ],
    [
      "the other's inner files: a component, a type of one, a deeper file named public",
      {
        "documents/list/x.tsx":
          'import { PaymentRegisterModal } from "../../finance/payments/PaymentRegisterModal";\n' +
          'import type { DocumentCanvasProps } from "../../documentDesigner/documentCanvas/DocumentCanvas";\n' +
          'import { WorkflowEditor } from "../../accounts/workflows/public";',
      },
      [
        "documents/list/x.tsx → finance/payments/PaymentRegisterModal: refused",
        "documents/list/x.tsx → documentDesigner/documentCanvas/DocumentCanvas: refused",
        "documents/list/x.tsx → accounts/workflows/public: refused",
      ],
    ],
    [
      "a file beside the public file, and a dynamic import",
      {
        "pos/a/b.tsx":
          'const page = import("../../documents/editor/EditorPage");\nimport type { A } from "../../documents/model/x";',
      },
      ["pos/a/b.tsx → documents/editor/EditorPage: refused", "pos/a/b.tsx → documents/model/x: refused"],
    ],
    [
      "an import split over lines, and a mocked module in a test",
      {
        "reports/r.test.ts":
          'import {\n  formatMonthLong,\n  projectStatusLabel,\n} from "../projects/public";\nvi.mock("../finance/api/payments", () => ({}));',
      },
      [
        "reports/r.test.ts → projects/public: allowed (test)",
        "reports/r.test.ts → finance/api/payments: refused (test)",
      ],
    ],
    [
      "the shared floor reaching into a subsystem, even its public entry",
      { "shared/documents/badge.tsx": 'import { computeLineAmount } from "../../documents/public";' },
      ["shared/documents/badge.tsx → documents/public: refused"],
    ],
    [
      "imports that stay inside, or go to the foundation, the shared floor or a package",
      {
        "crm/a.ts":
          'import { b } from "./b";\nimport { c } from "../crm/c";\nimport { roundMoney } from "../foundation/format/money";',
        "crm/d.ts":
          'import { Badge } from "../shared/documents/DocumentStatusBadge";\nimport { z } from "zod";\nimport "./d.css";',
        "app/router.ts": 'import { routes } from "../documents/routes";',
      },
      [],
    ],
  ])("%s", (_case, files, expected) => {
    expect(summary(crossImports(files))).toEqual(expected);
  });
});

describe("circles between subsystems", () => {
  const rows = (pairs) => pairs.map(([owner, targetOwner]) => ({ owner, targetOwner }));
  it.each([
    [
      "none in a chain",
      [
        ["pos", "documents"],
        ["documents", "accounts"],
        ["reports", "accounts"],
      ],
      [],
    ],
    [
      "two that import each other",
      [
        ["documents", "finance"],
        ["finance", "documents"],
        ["pos", "documents"],
      ],
      [["documents", "finance"]],
    ],
    [
      "a long circle and a separate pair",
      [
        ["a", "b"],
        ["b", "c"],
        ["c", "a"],
        ["c", "d"],
        ["e", "f"],
        ["f", "e"],
      ],
      [
        ["a", "b", "c"],
        ["e", "f"],
      ],
    ],
  ])("%s", (_case, pairs, expected) => {
    const found = cycles(rows(pairs)).sort((x, y) => x[0].localeCompare(y[0]));
    expect(found).toEqual(expected);
  });
});
