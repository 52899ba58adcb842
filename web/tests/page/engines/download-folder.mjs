// A download that the browser saves into a folder of its own, as Firefox
// and WebKit do: the file that appears there after `click`, once the
// browser has finished writing it (under its own name, at one size for
// two looks).
import { readdir, readFile, rm, stat } from "node:fs/promises";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";

export async function downloadInto(folder, click) {
    const before = new Set(await readdir(folder));
    await click();
    let size = 0;
    for (let polls = 0; polls < 500; polls += 1) {
        const names = (await readdir(folder)).filter((name) => !before.has(name));
        const written = names.length === 1 && !/\.(part|download|wkdownload)$/.test(names[0]);
        const lastSize = size;
        size = written ? (await stat(join(folder, names[0]))).size : 0;
        if (written && size > 0 && size === lastSize) {
            const [name] = names;
            const text = await readFile(join(folder, name), "utf8");
            await rm(join(folder, name));
            return { name, text };
        }
        await sleep(20);
    }
    throw new Error(`no download arrived in ${folder}`);
}
